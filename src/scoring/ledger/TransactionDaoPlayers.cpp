// The delivery store's changes to the players of a match in progress.

#include "scoring/ledger/TransactionDao.h"

#include "scoring/ledger/Failure.h"
#include "store/people/Enrolment.h"

namespace scoring {

using namespace Qt::StringLiterals;
using store::MatchPlayer;

namespace {

/// Every place where a row of a match names a player.
constexpr struct {
    const char* table;
    const char* id;
    const char* name;
} mentions[] = {
    {"ballbyballdetail", "striker_batsman_id", "striker_batsman_name"},
    {"ballbyballdetail", "nonstriker_batsman_id", "nonstriker_batsman_name"},
    {"ballbyballdetail", "bowler_id", "bowler_name"},
    {"ballbyballdetail", "fielder_id", "fielder_name"},
    {"matchbattingdetails", "batsman_id", "batsman_name"},
    {"matchbattingdetails", "bowler_id", "bowlerName"},
    {"matchbattingdetails", "fielder_id", "fielder_name"},
    {"matchbowlingdetails", "bowler_id", "bowler_name"},
    {"matchinterruptions", "striker_batsman_id", "striker_batsman_name"},
    {"matchinterruptions", "nonstriker_batsman_id", "nonstriker_batsman_name"},
    {"matchinterruptions", "bowler_id", "bowler_name"},
};

/// The person's match player in the wanted one's match and side: the one he has, or the wanted one.
MatchPlayer enrolInMatch(const store::Person& person, MatchPlayer wanted)
{
    // The match player's playerId is the id of his squad entry for this side, not the person's own
    // id. The look-up below and the join in updatePlayerName() both depend on that.
    wanted.playerId = store::enrolInSquad(person.id, wanted.teamTourId).id;
    wanted.playerName = person.displayName;
    wanted.lastUpdate = platform::now();

    store::MatchPlayerDao players;
    const MatchPlayer known =
        players.getMatchPlayerByPlayerTeamTour(wanted.matchId, wanted.playerId, wanted.teamTourId);
    // A match player who is already there comes back as stored, so the batting order, the styles
    // and the substitute flag in wanted count only when a new row is made.
    return known.id > 0 ? known : players.create(wanted);
}

} // namespace

// Rewrites id and name together, one statement for each listed column, so a player who batted,
// bowled and fielded is changed in all those roles. With oldId equal to newId only the name
// changes, which is how updatePlayerName() uses it.
void TransactionDao::moveRows(int matchId, int oldId, int newId, const QString& name)
{
    for (const auto& column : mentions) {
        // SQL cannot bind table and column names, so they go into the text from the constant list
        // above, while the ids and the name are bound as values.
        executeUpdate(u"UPDATE %1 SET %2 = ?, %3 = ? WHERE match_id = ? AND %2 = ?"_s.arg(
                          column.table, column.id, column.name),
                      {newId, name, matchId, oldId});
    }
    // A chance is stored by id alone, with no name set beside it, so it does not fit the list and
    // needs its own statement.
    executeUpdate(
        u"UPDATE ballbyballdetail SET chance_player = ? WHERE match_id = ? AND chance_player = ?"_s,
        {newId, matchId, oldId});
}

// True if the two players together have more than one row for some innings on the batting card, or
// on the bowling card. The cards are checked apart: one who batted and one who bowled in innings 1
// do not clash.
bool TransactionDao::haveRowsInOneInnings(int matchId, int playerA, int playerB) const
{
    const auto share = [&](const QString& table, const QString& player) {
        // Rows for A in innings 1 and B in innings 2 form two groups of one, so HAVING drops both
        // and no value comes back. Both in innings 1 form a group of two, and the query yields 1.
        return getValue(u"SELECT 1 FROM %1 WHERE match_id = ? AND %2 IN (?, ?) "
                        "GROUP BY innings HAVING COUNT(*) > 1"_s.arg(table, player),
                        {matchId, playerA, playerB})
            .isValid();
    };
    return share(u"matchbattingdetails"_s, u"batsman_id"_s) ||
           share(u"matchbowlingdetails"_s, u"bowler_id"_s);
}

void TransactionDao::updatePlayerName(int matchId, int playerId, const QString& name)
{
    const int renamed = executeUpdate(
        u"UPDATE person SET full_name = ?, display_name = ?, last_update = ? WHERE id = "
        "(SELECT squad.person_id FROM matchplayers player JOIN teamtourplayerinfo squad "
        "ON squad.id = player.player_id AND squad.team_tournament_id = player.team_tour_id "
        "WHERE player.id = ? AND player.match_id = ?)"_s,
        {name, name, platform::now(), playerId, matchId});
    // No person changed means that this player was not found in this match, and the match's rows
    // then keep their names.
    if (renamed > 0)
        moveRows(matchId, playerId, playerId, name);
}

MatchPlayer TransactionDao::replacePlayer(int matchId, int personId, int playerId, int battingOrder,
                                          const QString& battingStyle, const QString& bowlingStyle,
                                          bool isSubstitute)
{
    const MatchPlayer outgoing = store::MatchPlayerDao().getMatchPlayer(playerId);
    const auto person = store::PersonDao().getPerson(personId);
    // This must stand before enrolInMatch(), which can add a squad entry and a match player.
    if (outgoing.id <= 0 || outgoing.matchId != matchId || !person)
        return {};

    MatchPlayer incoming = enrolInMatch(*person, {.matchId = matchId,
                                                  .teamTourId = outgoing.teamTourId,
                                                  .battingOrder = battingOrder,
                                                  .battingStyle = battingStyle,
                                                  .bowlingStyle = bowlingStyle,
                                                  .isSubstitute = isSubstitute});
    // The person already is this player. Going on would delete the very row that is being
    // returned.
    if (incoming.id == outgoing.id)
        return incoming;

    // Moving the rows would otherwise put one man on the same card twice in one innings.
    require(!haveRowsInOneInnings(matchId, incoming.id, outgoing.id),
            "Both players have batted or bowled in the same innings.");
    // The rows move before the delete, so that none of them still names the outgoing player once
    // he is gone.
    moveRows(matchId, outgoing.id, incoming.id, incoming.playerName);
    executeUpdate(u"DELETE FROM matchplayers WHERE id = ?"_s, {outgoing.id});
    return incoming;
}

MatchPlayer TransactionDao::addPlayer(int matchId, int side, const QString& name, int battingOrder,
                                      const QString& battingStyle, const QString& bowlingStyle,
                                      bool isSubstitute)
{
    return enrolInMatch(store::enrolPerson(name), {.matchId = matchId,
                                                   .teamTourId = side,
                                                   .battingOrder = battingOrder,
                                                   .battingStyle = battingStyle,
                                                   .bowlingStyle = bowlingStyle,
                                                   .isSubstitute = isSubstitute});
}

} // namespace scoring
