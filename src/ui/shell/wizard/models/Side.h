#pragma once

#include "ui/shell/wizard/models/QSWizardModel.h"
#include "ui/shell/wizard/models/StepModels.h"

namespace ui {

/// Where the wizard keeps what belongs to one of the two teams, so that both are served by one
/// code.
struct Side {
    store::Team TypedFixture::*typedTeam;
    store::Team WizardRecords::*team;
    store::TeamTournament WizardRecords::*entry;
    QList<PlayerEntry> TypedSides::*players;
    QString store::MatchFixture::*captain;
    QString store::MatchFixture::*keeper;
};

inline constexpr Side firstSide{
    &TypedFixture::team1,
    &WizardRecords::team1,
    &WizardRecords::teamTournament1,
    &TypedSides::teamPlayers1,
    &store::MatchFixture::Team1CaptainName,
    &store::MatchFixture::Team1WicketKeeper,
};

inline constexpr Side secondSide{
    &TypedFixture::team2,
    &WizardRecords::team2,
    &WizardRecords::teamTournament2,
    &TypedSides::teamPlayers2,
    &store::MatchFixture::Team2CaptainName,
    &store::MatchFixture::Team2WicketKeeper,
};

} // namespace ui
