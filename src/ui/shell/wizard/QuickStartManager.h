#pragma once

#include "ui/shell/wizard/models/QSWizardModel.h"
#include "ui/shell/wizard/models/StepModels.h"

namespace ui {

/// The fixture being set up is a stored one with a scorecard, which new playing lists would orphan.
class MatchAlreadyScored : public platform::Error {
public:
    MatchAlreadyScored();
};

/// Turns each step of the wizard into rows, and writes the saved records back into the wizard's
/// model. A record that has an id there is used as it is, and never created again.
namespace QuickStartManager {

/// Finds the picked tournament's latest calendar of this year, with its phase and division.
void loadLatestTournamentCal();

/// Finds the picked tournament's calendar of the typed first and last day.
void loadTournamentCal();

QSWizardModel& processQSTournamentDetails(QSWizardModel& model, const QSTournamentModel& typed);

/// Throws MatchAlreadyScored.
QSWizardModel& processQSMatchFixture(QSWizardModel& model, const QSMatchFixtureModel& typed);

/// A playing list replaces the one that the side had in this match.
QSWizardModel& processTeam1Association(QSWizardModel& model, QSTeamAssociationModel& typed);
QSWizardModel& processTeam2Association(QSWizardModel& model, QSTeamAssociationModel& typed);

QSWizardModel& processGroundInfo(QSWizardModel& model, const QSGroundInfoModel& typed);
QSWizardModel& processUmpire(QSWizardModel& model, const QSUmpireModel& typed);
QSWizardModel& processToss(QSWizardModel& model);

} // namespace QuickStartManager
} // namespace ui
