#pragma once

#include "store/competition/Ground.h"
#include "store/competition/Team.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"
#include "store/people/Person.h"
#include "store/reference/MatchFormat.h"
#include "ui/shell/wizard/models/ObservableModel.h"
#include "ui/shell/wizard/models/PlayerEntry.h"

// What each step of the wizard has typed, and the lists that it offers. A typed record counts only
// where the QSWizardModel holds no picked one.

namespace ui {

struct TypedTournament {
    store::Tournament tournament;
    store::TournamentCalender tourCalendar;
};

/// The tournament's name, and its first and last day.
class QSTournamentModel : public SharedModel<QSTournamentModel, TypedTournament> {
public:
    QSTournamentModel() : SharedModel("QSTournamentModel") {}

    void reset() { assign({}); }
};

struct TypedFixture {
    QString overs = QStringLiteral("0");
    store::Team team1;
    store::Team team2;
    store::Person scorer;
    QList<store::Person> scorers;
    QList<store::MatchFormat> matchVersions;
};

/// The overs, the names of the two teams and the scorer.
class QSMatchFixtureModel : public SharedModel<QSMatchFixtureModel, TypedFixture> {
public:
    QSMatchFixtureModel() : SharedModel("QSMatchFixtureModel") {}

    void reset() { assign({.matchVersions = (*this)->matchVersions}); }
};

struct TypedSides {
    QList<PlayerEntry> teamPlayers1;
    QList<PlayerEntry> teamPlayers2;
    /// Of the side that was shown last.
    PlayerEntry captain;
    PlayerEntry wk;
    QString team1ToBat = QStringLiteral("11");
    QString team2ToBat = QStringLiteral("11");
};

/// The two playing lists, in batting order.
class QSTeamAssociationModel : public SharedModel<QSTeamAssociationModel, TypedSides> {
public:
    QSTeamAssociationModel() : SharedModel("QSTeamAssociationModel") {}

    void reset() { assign({}); }
};

struct TypedGround {
    store::Ground ground;
    QList<store::Ground> grounds;
};

/// The ground's name and its bowling ends.
class QSGroundInfoModel : public SharedModel<QSGroundInfoModel, TypedGround> {
public:
    QSGroundInfoModel() : SharedModel("WizardModel") {}

    void reset() { assign({}); }
};

struct TypedOfficials {
    store::Person umpire1;
    store::Person umpire2;
    store::Person umpire3;
    store::Person referee;
    QList<store::Person> umpires;
    QList<store::Person> referees;
};

/// The names of the umpires and of the match referee.
class QSUmpireModel : public SharedModel<QSUmpireModel, TypedOfficials> {
public:
    QSUmpireModel() : SharedModel("QSUmpireModel") {}

    void reset() { assign({}); }
};

} // namespace ui
