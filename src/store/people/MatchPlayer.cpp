/*
 * Reads and writes the players of a match, and answers who bats or bowls next from their batting
 * order. Most queries are put together from the clauses in store::squad, starting from
 * selectPlayers, which joins in the person's name. Its joins are inner, so a player whose squad or
 * person row is missing does not appear in those results. Writing goes to matchplayers alone.
 */
#include "store/people/MatchPlayer.h"

#include "store/match/SquadSql.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<MatchPlayer> matchPlayers{"matchplayers",
                                      {
                                          {"match_id", &MatchPlayer::matchId},
                                          {"team_tour_id", &MatchPlayer::teamTourId},
                                          {"player_id", &MatchPlayer::playerId},
                                          {"batting_order", &MatchPlayer::battingOrder},
                                          {"batting_style", &MatchPlayer::battingStyle},
                                          {"bowling_style", &MatchPlayer::bowlingStyle},
                                          {"is_substitute", &MatchPlayer::isSubstitute},
                                          {"last_update", &MatchPlayer::lastUpdate},
                                      },
                                      {
                                          {"player_name", &MatchPlayer::playerName},
                                      }};

// Takes player.* rather than *, since the joined tables have id columns of their own. The alias
// must stay player_name, the name under which the table above maps the field. squad::FROM_PLAYERS
// is defined earlier, through the include, and so is ready when this is built.
const QString selectPlayers =
    u"SELECT player.*, person.display_name AS player_name "_s + squad::FROM_PLAYERS;
const QString selectSide = selectPlayers + squad::OF_SIDE;
const QString latestFirst = u"ORDER BY player.last_update DESC, player.id DESC"_s;

} // namespace

MatchPlayerDao::MatchPlayerDao() : TableDao(matchPlayers) {}

void MatchPlayerDao::deleteMatchPlayers(int matchId, int teamTourId)
{
    executeUpdate(u"DELETE FROM matchplayers WHERE match_id = ? AND team_tour_id = ?"_s,
                  {matchId, teamTourId});
}

void MatchPlayerDao::updateBattingOrder(int battingOrder, int matchId, int teamTourId, int playerId)
{
    // The new order is bound first because SET precedes WHERE. playerId is the squad place, not
    // the id of the matchplayers row. last_update is not changed, so the queries that sort by it
    // keep their order.
    executeUpdate(u"UPDATE matchplayers SET batting_order = ? "
                  "WHERE match_id = ? AND team_tour_id = ? AND player_id = ?"_s,
                  {battingOrder, matchId, teamTourId, playerId});
}

MatchPlayer MatchPlayerDao::getMatchPlayer(int id) const
{
    return getFirstOrEmpty(selectPlayers + u"WHERE player.id = ?"_s, {id});
}

QList<MatchPlayer> MatchPlayerDao::getMatchPlayers() const
{
    return getList(selectPlayers + latestFirst);
}

QList<MatchPlayer> MatchPlayerDao::getMatchPlayersByMatch(int matchId) const
{
    return getList(selectPlayers + u"WHERE player.match_id = ? "_s + latestFirst, {matchId});
}

MatchPlayer MatchPlayerDao::getMatchPlayerByPlayerTeamTour(int matchId, int playerId,
                                                           int teamTourId) const
{
    // The parameters name the player before the side, but the clause in selectSide wants the side
    // first, so the two change places here. If the player has several rows, the lowest id wins.
    return getFirstOrEmpty(selectSide + u"AND player.player_id = ? ORDER BY player.id"_s,
                           {matchId, teamTourId, playerId});
}

MatchPlayer MatchPlayerDao::getMatchPlayerByMatch(int matchId, int teamTourId, int playerId) const
{
    // Differs from getMatchPlayerByPlayerTeamTour() in its order of parameters and in its choice
    // among several rows: here the one updated last wins.
    return getFirstOrEmpty(selectSide + u"AND player.player_id = ? "_s + latestFirst,
                           {matchId, teamTourId, playerId});
}

QList<MatchPlayer> MatchPlayerDao::getPlayers(int matchId, int teamTourId) const
{
    return getList(selectSide + squad::IN_BATTING_ORDER, {matchId, teamTourId});
}

QList<MatchPlayer> MatchPlayerDao::getTopTwoBatsman(int matchId, int teamTourId) const
{
    // Substitutes are not filtered out here. A side of fewer than two gives a shorter list, as
    // mid() stops at the end.
    return getPlayers(matchId, teamTourId).mid(0, 2);
}

QList<MatchPlayer> MatchPlayerDao::getTopTwoBowler(int matchId, int teamTourId) const
{
    // With batting orders 1 to 11 and a substitute at 12, this gives 11 and then 10.
    return getList(selectSide + squad::PLAYING +
                       u"ORDER BY player.batting_order DESC, player.id DESC LIMIT 2"_s,
                   {matchId, teamTourId});
}

QList<MatchPlayer> MatchPlayerDao::getUpcommingBatsmen(int matchId, int teamTourId) const
{
    // The subquery takes match and side from the outer row, so two arguments are enough. It
    // compares batsman_id with player.id, the id of the match player and not of the squad place.
    return getList(selectSide + squad::YET_TO_BAT + squad::IN_BATTING_ORDER, {matchId, teamTourId});
}

MatchPlayer MatchPlayerDao::getMatchPlayerBatsman(int matchId, int teamTourId) const
{
    // Match and side are bound twice, once for the players and once for the subquery. If the
    // highest batting_order_no so far is 3, the player at 4 is returned, or the next above if 4 is
    // vacant. With no batting rows MAX is NULL, the comparison holds for no player, and the record
    // is empty. The alias `player` is needed by both shared clauses.
    return getFirstOrEmpty(
        u"SELECT * FROM matchplayers player "_s + squad::OF_SIDE +
            u"AND batting_order > (SELECT MAX(batting_order_no) FROM matchbattingdetails "
            "WHERE match_id = ? AND team_id = ?) "_s +
            squad::IN_BATTING_ORDER,
        {matchId, teamTourId, matchId, teamTourId});
}

} // namespace store
