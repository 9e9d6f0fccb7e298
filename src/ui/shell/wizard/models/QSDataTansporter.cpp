/*
 * Handles the wizard's six models as a group and keeps the flags of the finished steps. Emptying
 * them goes through the singletons, so it does not depend on the pointers having been set; the
 * page title and the count of shown steps survive it.
 */
#include "ui/shell/wizard/models/QSDataTansporter.h"

namespace ui {

void QSDataTansporter::initialize()
{
    qsWizardModel = &QSWizardModel::getInstance();
    qsTournamentModel = &QSTournamentModel::getInstance();
    qsMatchFixtureModel = &QSMatchFixtureModel::getInstance();
    qsTeamAssociationModel = &QSTeamAssociationModel::getInstance();
    qsGroundInfoModel = &QSGroundInfoModel::getInstance();
    qsUmpireModel = &QSUmpireModel::getInstance();
    emit changed();
}

void QSDataTansporter::reset()
{
    QSWizardModel::getInstance().reset();
    QSTournamentModel::getInstance().reset();
    QSMatchFixtureModel::getInstance().reset();
    QSTeamAssociationModel::getInstance().reset();
    QSGroundInfoModel::getInstance().reset();
    QSUmpireModel::getInstance().reset();
    set(&WizardProgress::completeScreens, WizardProgress().completeScreens);
}

void QSDataTansporter::complete(int step)
{
    // The step must be 1 to 5, as step 1 sets index 0 and step 5 index 4.
    update([step](WizardProgress& progress) { progress.completeScreens[step - 1].set = true; });
}

} // namespace ui
