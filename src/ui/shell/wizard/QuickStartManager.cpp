/*
 * Turns what was typed in the wizard into stored rows, step by step, and keeps the resulting
 * records in QSWizardModel. An id above zero means that a row exists and is used again; otherwise
 * one is found or created. The ids fix the order: tournament, calendar and division, then the
 * sides and the fixture, then the playing lists, ground, officials and toss, which write to that
 * fixture. Nothing here opens a transaction, so a caller that wants a step undone as a whole must
 * wrap it in one.
 */
#include "ui/shell/wizard/QuickStartManager.h"

#include "store/competition/Association.h"
#include "store/competition/Group.h"
#include "store/competition/Zone.h"
#include "store/people/Enrolment.h"
#include "store/people/MatchPlayer.h"
#include "store/reference/PersonCategory.h"
#include "ui/shell/wizard/models/Side.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace store;

namespace ui {

MatchAlreadyScored::MatchAlreadyScored()
    : Error(u"This match has already been scored. Open it from Home, or change the match date."_s)
{}

namespace QuickStartManager {
namespace {

/// The name of the rows for which a quick set-up has no screen.
const QString defaultName = u"DEFAULT"_s;
constexpr int ballsPerOver = 6;

// Stamps the record with the present time and answers what the manager gives back, whose id the
// rows that depend on it then use.
template <typename Manager, typename Record>
Record created(Record record)
{
    record.lastUpdate = platform::now();
    return Manager().create(record);
}

void saveFixture(WizardRecords& wizard)
{
    MatchFixtureManager().saveOrUpdate(wizard.matchFixture);
}

// Builds the chain on which a fixture hangs: a calendar for the given days, one league phase in it
// and one division for two teams. Each row holds the id of the one before, so the order cannot
// change.
void createCalendar(WizardRecords& wizard, const TournamentCalender& days)
{
    wizard.tourCalendar = created<TournamentCalendarManager>(TournamentCalender{
        .tournamentId = wizard.tournament.id,
        .startDate = days.startDate,
        .endDate = days.endDate,
        .status = TournamentCalender::STATUS_ACTIVE,
    });
    wizard.calendarPhase = created<CalendarPhaseManager>(CalendarPhase{
        .calendarID = wizard.tourCalendar.id,
        .description = defaultName,
        .isLeague = true,
        .phaseOrder = 1,
        .phaseStatus = CalendarPhase::STATUS_ACTIVE,
    });
    wizard.division = created<DivisionManager>(Division{
        .name = defaultName,
        .phaseID = wizard.calendarPhase.id,
        .divisionRank = 1,
        .noOfTeams = 2,
        .status = Division::STATUS_ACTIVE,
    });
}

// Settles the team of one side and its entry in the calendar. Side names the fields by member
// pointers, so the same code serves both teams. The calendar and the division must already have
// their ids.
void enterSide(WizardRecords& wizard, const TypedFixture& typed, const Side& side)
{
    const int associationId = AssociationManager().getDefaultAssociation().id;
    const int zoneId = ZoneManager().getDefaultZone().id;
    Team& team = wizard.*side.team;
    TeamTournament& entry = wizard.*side.entry;

    if (team.id <= 0) {
        const QString& name = (typed.*side.typedTeam).name;
        TeamManager teams;
        // A typed name that a stored team already bears takes over that team with its id, and only
        // an unknown name makes a new one.
        team =
            teams.getTeamByName(name).value_or(Team{.name = name, .associationId = associationId});
        // Must come before the entry is created, which takes its teamId from this record.
        teams.saveOrUpdate(team);
    } else if (entry.calendarId != wizard.tourCalendar.id) {
        // The team was picked before the tournament or its days were settled.
        entry = TeamTournamentManager().getTeamTourByTeamTourCal(wizard.tourCalendar.id, team.id);
    }

    // No id means that the team is not yet entered in this calendar. This covers a picked team for
    // which the lookup above found no entry.
    if (entry.id <= 0) {
        entry = created<TeamTournamentManager>(TeamTournament{
            .teamId = team.id,
            .calendarId = wizard.tourCalendar.id,
            .divisionId = wizard.division.id,
            .zoneId = zoneId,
            .status = TeamTournament::STATUS_ACTIVE,
        });
    }
}

/// Fills a post with the person picked for it or else the one typed, and answers his name.
QString appoint(Person& picked, const Person& typed, int categoryId)
{
    // A person already picked is kept, and no category is added to him. Because picked refers to
    // the wizard's own record, someone typed is stored there and counts as picked when the step is
    // passed again.
    if (picked.id <= 0) {
        // A post left blank is held by the one person whose name is empty, which NULL never equals.
        picked = enrolPerson(typed.displayName.isNull() ? u""_s : typed.displayName);
        enrolInCategory(picked.id, categoryId);
    }
    return picked.displayName;
}

// Describes a fixture that is not stored yet, with the first team as the home team. An end before
// the start is raised to the start: from the 5th to the 3rd becomes the 5th to the 5th. Overs lose
// their fraction, so 20.5 gives 20, and a text that is not a number gives 0.
MatchFixture newFixture(const WizardRecords& wizard, const TypedFixture& typed)
{
    return {
        .tournamentCalendarId = wizard.tourCalendar.id,
        .divisionId = wizard.division.id,
        .startDate = wizard.matchStartDate,
        .endDate = std::max(wizard.matchStartDate, wizard.matchEndDate),
        .versionName = wizard.version,
        .homeTeamId = wizard.team1.id,
        .homeTeamName = wizard.team1.name,
        .teamTour1Id = wizard.teamTournament1.id,
        .teamTour2Id = wizard.teamTournament2.id,
        .team1Name = wizard.team1.name,
        .team2Name = wizard.team2.name,
        .scorer1 = wizard.scorer.displayName,
        .maxOvers = static_cast<int>(typed.overs.toDouble()),
        .ballsPerOver = ballsPerOver,
    };
}

/// An opener who has retired before the first ball has a row on the card too.
bool hasScorecard(int matchId)
{
    return !BallByBallDao().getInnings(matchId).isEmpty() ||
           !MatchBattingDao().getScorecardDetails(matchId, 1).isEmpty();
}

/// Goes by the names of the teams, because a typed team gets a new entry in the calendar each time.
bool isAlreadyScored(const WizardRecords& wizard)
{
    return std::ranges::any_of(
        MatchFixtureManager().getMatchFixturesByTourCal(wizard.tourCalendar.id),
        [&wizard](const MatchFixture& stored) {
            // The date and the names are compared first, so the scorecard is read only for a
            // fixture that matches. The order of the teams counts: a stored A against B is not
            // matched by B against A on the same day.
            return stored.startDate == wizard.matchStartDate &&
                   stored.team1Name == wizard.team1.name && stored.team2Name == wizard.team2.name &&
                   hasScorecard(stored.id);
        });
}

MatchFixture findOrCreateFixture(const WizardRecords& wizard, const TypedFixture& typed)
{
    // Refuses before anything is looked up or created. A fixture that is stored but not scored is
    // taken up again, and this second search goes by the ids of the entries, not by names.
    if (isAlreadyScored(wizard))
        throw MatchAlreadyScored();
    const MatchFixture stored = MatchFixtureManager().getMatchFixtureByTourCal(
        wizard.tourCalendar.id, wizard.matchStartDate, wizard.teamTournament1.id,
        wizard.teamTournament2.id);
    return stored.id > 0 ? stored : created<MatchFixtureManager>(newFixture(wizard, typed));
}

void listPlayer(const PlayerEntry& player, int matchId, int teamTourId)
{
    // A player without a person's id is enrolled by his name. The playerId stored below is the id
    // that enrolInSquad answers, not this one.
    const int personId = player.personId > 0 ? player.personId : enrolPerson(player.name).id;
    created<MatchPlayerManager>(MatchPlayer{
        .matchId = matchId,
        .teamTourId = teamTourId,
        .playerId = enrolInSquad(personId, teamTourId).id,
        .battingOrder = player.battingOrder,
        .battingStyle = player.battingStyle,
        .bowlingStyle = player.bowlingStyle,
        .isSubstitute = player.isSubstitute,
    });
}

QSWizardModel& savePlayingList(QSWizardModel& model, QSTeamAssociationModel& typed,
                               const Side& side)
{
    // Done before anything is stored, because listPlayer copies the batting order from these
    // entries.
    typed.update([&side](TypedSides& sides) { reorderPlayers(sides.*side.players); });

    return model.update([&](WizardRecords& wizard) {
        MatchFixture& fixture = wizard.matchFixture;
        const int teamTourId = (wizard.*side.entry).id;
        // The list is replaced as a whole. Without the deletion, passing the step again would list
        // the same players twice and keep those since removed. The entry's id limits it to this
        // side, so the other team's list stays.
        MatchPlayerManager().deleteMatchPlayers(fixture.id, teamTourId);
        for (const PlayerEntry& player : (*typed).*side.players) {
            listPlayer(player, fixture.id, teamTourId);
            // Two separate tests, not a choice between them, so one player can be both captain and
            // keeper.
            if (player.name == typed->captain.name)
                fixture.*side.captain = player.name;
            if (player.name == typed->wk.name)
                fixture.*side.keeper = player.name;
        }
        // One write after the loop carries both the captain and the keeper into the stored
        // fixture.
        saveFixture(wizard);
    });
}

} // namespace

void loadLatestTournamentCal()
{
    QSWizardModel::getInstance().update([](WizardRecords& wizard) {
        wizard.tourCalendar =
            TournamentCalendarManager().getLatestTournamentCal(wizard.tournament.id);
        // Without a calendar there is no phase or division to look for. The id left at zero or
        // less later makes processQSTournamentDetails create all three.
        if (wizard.tourCalendar.id <= 0)
            return;
        // Takes the first phase, or keeps the present one if the calendar has none. The division
        // is then sought by the id of this phase, so the phase must be settled first.
        wizard.calendarPhase = CalendarPhaseManager()
                                   .getCalendarPhasesByTourCal(wizard.tourCalendar.id)
                                   .value(0, wizard.calendarPhase);
        wizard.division = DivisionManager()
                              .getDivisionsByCalPhaseID(wizard.calendarPhase.id)
                              .value(0, wizard.division);
    });
}

void loadTournamentCal()
{
    const TournamentCalender& days = QSTournamentModel::getInstance()->tourCalendar;
    QSWizardModel::getInstance().update([&days](WizardRecords& wizard) {
        // A result without an id above zero leaves it to processQSTournamentDetails to create a
        // calendar for the typed days.
        wizard.tourCalendar = TournamentCalendarManager().getTournamentCalByTour(
            wizard.tournament.id, days.startDate, days.endDate);
    });
}

QSWizardModel& processQSTournamentDetails(QSWizardModel& model, const QSTournamentModel& typed)
{
    return model.update([&typed](WizardRecords& wizard) {
        if (wizard.tournament.id <= 0) {
            wizard.tournament = created<TournamentManager>(Tournament{
                .name = typed->tournament.name,
                .groupId = GroupManager().getDefautGroup().id,
                .status = Tournament::STATUS_ACTIVE,
            });
        }
        // Tested apart from the tournament, so a stored tournament played on new days keeps its
        // row and gets only a new calendar, phase and division. It comes second because the
        // calendar stores the tournament's id.
        if (wizard.tourCalendar.id <= 0)
            createCalendar(wizard, typed->tourCalendar);
    });
}

QSWizardModel& processQSMatchFixture(QSWizardModel& model, const QSMatchFixtureModel& typed)
{
    return model.update([&typed](WizardRecords& wizard) {
        // Both sides are settled before the fixture, which is searched for by their names and by
        // the ids of their entries.
        enterSide(wizard, *typed, firstSide);
        enterSide(wizard, *typed, secondSide);
        // appoint also fills wizard.scorer, from which newFixture reads the name, so it must run
        // before the fixture is created.
        wizard.matchFixture.scorer1 =
            appoint(wizard.scorer, typed->scorer, PersonCategory::PERSON_CATEGORY_SCORER_ID);
        // A fixture that the wizard already holds is kept, and neither the search nor the check
        // for a scorecard runs again.
        if (wizard.matchFixture.id <= 0)
            wizard.matchFixture = findOrCreateFixture(wizard, *typed);
    });
}

QSWizardModel& processTeam1Association(QSWizardModel& model, QSTeamAssociationModel& typed)
{
    return savePlayingList(model, typed, firstSide);
}

QSWizardModel& processTeam2Association(QSWizardModel& model, QSTeamAssociationModel& typed)
{
    return savePlayingList(model, typed, secondSide);
}

QSWizardModel& processGroundInfo(QSWizardModel& model, const QSGroundInfoModel& typed)
{
    return model.update([&typed](WizardRecords& wizard) {
        if (wizard.ground.id <= 0)
            wizard.ground = created<GroundManager>(typed->ground);
        // Set for a picked ground as well as for a new one, so a change of ground reaches the
        // fixture when the step is passed again.
        wizard.matchFixture.groundId = wizard.ground.id;
        saveFixture(wizard);
    });
}

QSWizardModel& processUmpire(QSWizardModel& model, const QSUmpireModel& typed)
{
    return model.update([&typed](WizardRecords& wizard) {
        constexpr int umpire = PersonCategory::PERSON_CATEGORY_UMPIRE_ID;
        MatchFixture& fixture = wizard.matchFixture;
        // appoint answers a name, so the fixture holds its officials by name, while the wizard
        // keeps the persons with their ids.
        fixture.umpire1 = appoint(wizard.umpire1, typed->umpire1, umpire);
        fixture.umpire2 = appoint(wizard.umpire2, typed->umpire2, umpire);
        fixture.thirdUmpire = appoint(wizard.umpire3, typed->umpire3, umpire);
        fixture.matchReferee =
            appoint(wizard.referee, typed->referee, PersonCategory::PERSON_CATEGORY_REFEREE_ID);
        saveFixture(wizard);
        wizard.selTeams = {wizard.team1.name, wizard.team2.name};
    });
}

QSWizardModel& processToss(QSWizardModel& model)
{
    return model.update([](WizardRecords& wizard) {
        // Any name other than the first team's counts as a win for the second.
        const bool firstWon = wizard.tossWonByName == wizard.team1.name;
        // The first side bats if it won and chose to bat, or if it lost and the winner chose
        // otherwise. Say the second team won and chose to field: firstWon is false and the
        // comparison with BAT is false, the two are equal, and the first side bats. Had it chosen
        // to bat, false would meet true and the second side would bat.
        const bool firstBats = firstWon == (wizard.tossDecision == delivery::OrbelConstants::BAT);
        const Side& batting = firstBats ? firstSide : secondSide;
        const Side& fielding = firstBats ? secondSide : firstSide;

        wizard.battingTeam = wizard.*batting.team;
        wizard.battingTeamTournament = wizard.*batting.entry;
        wizard.fieldingTeam = wizard.*fielding.team;
        wizard.fieldingTeamTournament = wizard.*fielding.entry;
        wizard.matchFixture.tossDecision = wizard.tossDecision;
        // The winner is stored as the id of its entry in the calendar, not as the team's own id or
        // its name.
        wizard.matchFixture.tossWonBy =
            firstWon ? wizard.teamTournament1.id : wizard.teamTournament2.id;
        saveFixture(wizard);
    });
}

} // namespace QuickStartManager
} // namespace ui
