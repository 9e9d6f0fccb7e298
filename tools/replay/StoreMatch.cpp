/*
 * Writes a match straight into the database as linked rows, with no screen involved. Each row
 * needs the id of an earlier one, so the tournament and its edition come first, then the ground,
 * both sides, the match and last the players. A single transaction spans all of it and is
 * committed after the second squad is listed.
 */
#include "replay/StoreMatch.h"

#include "delivery/OrbelConstants.h"
#include "platform/Clock.h"
#include "store/DbTransaction.h"
#include "store/competition/Ground.h"
#include "store/competition/Team.h"
#include "store/competition/TeamTournament.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"
#include "store/people/Enrolment.h"
#include "store/people/MatchPlayer.h"

namespace replay {

using namespace Qt::StringLiterals;
using namespace store;

namespace {

// Stamps and stores its own copy, so the caller's record gains neither the time nor the id; the
// caller has to keep the returned id.
template <typename Dao, typename Record>
int created(Record record)
{
    record.lastUpdate = platform::now();
    return Dao().create(record).id;
}

// Returns the id of the side's entry in the edition, not of the team; the toss and the player rows
// refer to that entry.
int enterSide(const Side& side, int editionId)
{
    const int teamId = created<TeamDao>(Team{.name = side.name});
    return created<TeamTournamentDao>(TeamTournament{.teamId = teamId, .calendarId = editionId});
}

void listPlayers(const Side& side, int matchId, int sideId)
{
    // The order runs on from players to substitutes: after 11 players the first substitute gets
    // 12, and 12 > 11 marks it as one.
    for (int order = 1; const QString& name : side.players + side.substitutes) {
        created<MatchPlayerDao>(
            MatchPlayer{.matchId = matchId,
                        .teamTourId = sideId,
                        .playerId = enrolInSquad(enrolPerson(name).id, sideId).id,
                        .battingOrder = order,
                        .battingStyle = delivery::OrbelConstants::BATTING_STYLE_RHB,
                        .bowlingStyle = delivery::OrbelConstants::BOWLING_STYLE_RAB,
                        .isSubstitute = order > side.players.size()});
        ++order;
    }
}

} // namespace

MatchFixture storeMatch(const MatchSetup& setup)
{
    DbTransaction transaction;
    const QDateTime now = platform::now();
    const int tournamentId = created<TournamentDao>(Tournament{.name = u"County Cup"_s});
    const auto& [first, second] = setup.teams;

    MatchFixture fixture;
    fixture.tournamentCalendarId = created<TournamentCalendarDao>(
        TournamentCalender{.tournamentId = tournamentId, .startDate = now, .endDate = now});
    fixture.groundId = created<GroundDao>(Ground{.name = u"Mill Lane"_s});
    fixture.startDate = fixture.endDate = now;
    fixture.versionName = setup.version;
    fixture.maxOvers = setup.overs;
    fixture.ballsPerOver = 6;
    fixture.teamTour1Id = enterSide(first, fixture.tournamentCalendarId);
    fixture.teamTour2Id = enterSide(second, fixture.tournamentCalendarId);
    fixture.team1Name = fixture.homeTeamName = first.name;
    fixture.team2Name = second.name;
    // A toss that names neither team leaves the winner at its default.
    if (setup.toss == first.name || setup.toss == second.name)
        fixture.tossWonBy = setup.toss == first.name ? fixture.teamTour1Id : fixture.teamTour2Id;
    fixture.tossDecision = setup.decision;
    fixture.id = created<MatchFixtureDao>(fixture);

    listPlayers(first, fixture.id, fixture.teamTour1Id);
    listPlayers(second, fixture.id, fixture.teamTour2Id);
    transaction.commit();
    return fixture;
}

} // namespace replay
