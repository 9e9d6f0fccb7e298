#pragma once

#include "ui/shell/wizard/models/QSWizardModel.h"
#include "ui/shell/wizard/models/StepModels.h"

namespace ui {

/// How far the scorer has come.
struct WizardProgress {
    struct StepFlag {
        int id = 0;
        bool set = false;
    };

    QString pageTitle;
    /// The number of steps that have been shown.
    int goneThrough = 0;
    QList<StepFlag> completeScreens{{1}, {2}, {3}, {4}, {5}};
};

/// The screens' one handle on the six models of the wizard, and the keeper of its progress.
class QSDataTansporter : public SharedModel<QSDataTansporter, WizardProgress> {
public:
    QSDataTansporter() : SharedModel("QSDateTansportor") {}

    /// Takes hold of the models, which are null until then.
    void initialize();

    /// Empties the models and marks every step as still to do.
    void reset();

    /// Marks a step, counted from 1, as done.
    void complete(int step);

    QSWizardModel* qsWizardModel = nullptr;
    QSTournamentModel* qsTournamentModel = nullptr;
    QSMatchFixtureModel* qsMatchFixtureModel = nullptr;
    QSTeamAssociationModel* qsTeamAssociationModel = nullptr;
    QSGroundInfoModel* qsGroundInfoModel = nullptr;
    QSUmpireModel* qsUmpireModel = nullptr;
};

} // namespace ui
