/*
 * Stores and reads the bowling lines of a scorecard, and draws a bowler's spells and the totals of
 * single overs from the stored balls. The lines come from matchbowlingdetails, while the spell and
 * over queries read ballbyballdetail and return raw rows. Both number overs from 1, so an over
 * found in a spell can be passed on to the totals. The totals cover that over of the innings,
 * whoever bowled it.
 */
#include "store/match/MatchBowling.h"

#include "delivery/OrbelConstants.h"
#include "store/match/BallByBall.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// Pairs columns with fields; id is not among them. The names must agree with those in the SQL
// below, such as overs_bowled.
const Table<MatchBowling> bowlingRows{"matchbowlingdetails",
                                      {
                                          {"match_id", &MatchBowling::matchId},
                                          {"bowling_team_id", &MatchBowling::bowlingTeamID},
                                          {"bowling_team_name", &MatchBowling::bowlingTeamName},
                                          {"bowler_id", &MatchBowling::bowlerID},
                                          {"bowler_name", &MatchBowling::bowlerName},
                                          {"overs_bowled", &MatchBowling::oversBowled},
                                          {"runs_conceded", &MatchBowling::runsConceded},
                                          {"balls_bowled", &MatchBowling::ballsBowled},
                                          {"maidens", &MatchBowling::maidens},
                                          {"wickets", &MatchBowling::wickets},
                                          {"wides", &MatchBowling::wides},
                                          {"no_balls", &MatchBowling::noBalls},
                                          {"economy_rate", &MatchBowling::economyRate},
                                          {"dot_balls", &MatchBowling::dotBalls},
                                          {"singles", &MatchBowling::singles},
                                          {"twos", &MatchBowling::twos},
                                          {"threes", &MatchBowling::threes},
                                          {"fours", &MatchBowling::fours},
                                          {"sixes", &MatchBowling::sixes},
                                          {"innings", &MatchBowling::innings},
                                          {"session", &MatchBowling::session},
                                          {"day", &MatchBowling::day},
                                          {"last_update", &MatchBowling::lastUpdate},
                                      }};

const QString selectOfSide =
    u"SELECT * FROM matchbowlingdetails WHERE match_id = ? AND bowling_team_id = ? "_s;
const QString selectOfInnings =
    u"SELECT * FROM matchbowlingdetails WHERE match_id = ? AND innings = ? "_s;
// The cast keeps the whole part of over_no and 1 is added, so "3.4" gives over 4. The brackets
// mark [over] as a name, since OVER is also an SQL keyword.
const QString selectSpell =
    u"SELECT *, CAST(over_no AS INTEGER) + 1 AS [over] FROM ballbyballdetail "
    "WHERE match_id = ? AND bowler_id = ? AND innings = ? "_s;

namespace OrbelConstants = delivery::OrbelConstants;

// The placeholder stands in the select list, ahead of those in WHERE, so its value must be bound
// first. If no ball of the over has such an extra, the sum is NULL, not 0.
const QString runsOfExtra = u"SUM(extra_type1_runs) FILTER (WHERE extra_type1 = ?)"_s;

/// `values` are those that the total takes.
RawRows totalOfOver(const MatchBowlingDao& dao, const QString& total, int matchId, int innings,
                    int over, const QVariantList& values = {})
{
    const QString sql =
        u"SELECT %1 FROM ballbyballdetail WHERE match_id = ? AND innings = ? AND %2"_s;
    // Over 4 is bound as 3 and 4, which takes "3.4" but not "4.1". For wides the whole list is the
    // wide's id, the match, the innings, 3 and 4.
    return dao.executeRawQuery(sql.arg(total, IN_OVER),
                               values + QVariantList{matchId, innings, over - 1, over});
}

} // namespace

MatchBowlingDao::MatchBowlingDao() : TableDao(bowlingRows) {}

void MatchBowlingDao::remove(int matchId, int bowlingTeamId, int bowlerId, int innings)
{
    // The innings is part of the key, so the bowler's lines in other innings of the match stay.
    executeUpdate(u"DELETE FROM matchbowlingdetails "
                  "WHERE match_id = ? AND bowling_team_id = ? AND bowler_id = ? AND innings = ?"_s,
                  {matchId, bowlingTeamId, bowlerId, innings});
}

MatchBowling MatchBowlingDao::getBowlingDetailByPlyInnings(int matchId, int bowlingTeamId,
                                                           int bowlerId, int innings) const
{
    return getFirstOrEmpty(selectOfSide + u"AND bowler_id = ? AND innings = ?"_s,
                           {matchId, bowlingTeamId, bowlerId, innings});
}

QList<MatchBowling> MatchBowlingDao::getBowlingDetailByPlyId(int matchId, int bowlingTeamId,
                                                             int bowlerId) const
{
    return getList(selectOfSide + u"AND bowler_id = ? ORDER BY id"_s,
                   {matchId, bowlingTeamId, bowlerId});
}

QList<MatchBowling> MatchBowlingDao::getScorecardDetailsByTeam(int matchId, int bowlingTeamId,
                                                               int innings) const
{
    return getList(selectOfSide + u"AND innings = ? ORDER BY id"_s,
                   {matchId, bowlingTeamId, innings});
}

QList<MatchBowling> MatchBowlingDao::getmatchBowlingDetails() const
{
    // Ordered by last_update, so a line can change its place when that time changes, unlike in the
    // lists ordered by id.
    return getList(u"SELECT * FROM matchbowlingdetails ORDER BY last_update"_s);
}

MatchBowling MatchBowlingDao::getBowlerDetails(int bowlerId, int matchId, int bowlingTeamId) const
{
    // Takes the line with the lowest id, whatever its innings. On an empty list value(0) gives a
    // default record, where indexing would be out of range. The bowler's id comes first in this
    // signature and last in the call.
    return getBowlingDetailByPlyId(matchId, bowlingTeamId, bowlerId).value(0);
}

QList<MatchBowling> MatchBowlingDao::getSCBowlingDetails(int matchId, int innings) const
{
    return getList(selectOfInnings + u"AND overs_bowled <> 0 ORDER BY id"_s, {matchId, innings});
}

QList<MatchBowling> MatchBowlingDao::matchBowlingForMatchSummary(int matchId, int innings) const
{
    // Ranks by wickets alone, whatever the runs conceded; equal wickets go by id.
    return getList(selectOfInnings + u"AND balls_bowled > 0 ORDER BY wickets DESC, id LIMIT 4"_s,
                   {matchId, innings});
}

RawRows MatchBowlingDao::getBowlerByInnings(int matchId, int bowlingTeamId, int innings) const
{
    // Innings 0 equals the 0 in the list and takes rows of any innings; another number must equal
    // the row's own.
    return executeRawQuery(selectOfSide + u"AND ? IN (0, innings) ORDER BY id"_s,
                           {matchId, bowlingTeamId, innings}, {u"last_update"_s});
}

RawRows MatchBowlingDao::getBowlerSpellByInnings(int matchId, int bowlerId, int innings) const
{
    // One row comes back for each ball, so an over number repeats.
    return executeRawQuery(selectSpell + u"ORDER BY id"_s, {matchId, bowlerId, innings});
}

RawRows MatchBowlingDao::getBowlerSpell(int matchId, int bowlerId, int innings) const
{
    // Folds the balls of an over into one row: "3.1", "3.2" and "5.1" give overs 4 and 6. The
    // other columns are not sums over the group.
    return executeRawQuery(selectSpell + u"GROUP BY [over] ORDER BY [over]"_s,
                           {matchId, bowlerId, innings});
}

RawRows MatchBowlingDao::getToatlRunsBySpell(int matchId, int innings, int over) const
{
    // SUM over no balls is NULL, so an over without balls gives a row holding NULL.
    return totalOfOver(*this, u"SUM(runs_conceded) AS totalRuns"_s, matchId, innings, over);
}

RawRows MatchBowlingDao::getToatlWktsBySpell(int matchId, int innings, int over) const
{
    // COUNT gives 0 when no ball matches, where the sums give NULL.
    return totalOfOver(*this, u"COUNT(*) FILTER (WHERE is_fow = 1) AS wkts"_s, matchId, innings,
                       over);
}

RawRows MatchBowlingDao::getToatlWidesBySpell(int matchId, int innings, int over) const
{
    // Adds up runs, not the number of wides bowled.
    return totalOfOver(*this, runsOfExtra + u" AS wides"_s, matchId, innings, over,
                       {OrbelConstants::EXTRA_WIDE_ID});
}

RawRows MatchBowlingDao::getToatlNBBySpell(int matchId, int innings, int over) const
{
    return totalOfOver(*this, runsOfExtra + u" AS nb"_s, matchId, innings, over,
                       {OrbelConstants::EXTRA_NOBALL_ID});
}

} // namespace store
