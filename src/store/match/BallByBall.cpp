/*
 * Reads the balls recorded for a match and can put another batsman in place of one already
 * recorded. Many queries extend selectBalls, which already filters on the match, so the match id
 * is bound first and the other values follow in the order of their placeholders. Rows become
 * records through the balls mapping. Totals, wickets and innings summaries use SQL of their own,
 * and updateBatsmen, the only method here that writes, makes its changes in one transaction.
 */
#include "store/match/BallByBall.h"

#include "delivery/Out.h"
#include "delivery/Player.h"
#include "delivery/Transaction.h"
#include "store/DbTransaction.h"

#include <limits>

namespace store {

using namespace Qt::StringLiterals;

namespace {

// The second list is for values that are read but not written. The extras' names and penalties are
// aliases from selectBalls, and wicket_number is supplied by getFOWDetails and getInnings.
const Table<BallByBall> balls{
    "ballbyballdetail",
    {
        {"ball_no", &BallByBall::ballNo},
        {"match_id", &BallByBall::matchId},
        {"team_id", &BallByBall::teamId},
        {"batting_team_name", &BallByBall::battingTeamName},
        {"team_against_id", &BallByBall::teamAgainstId},
        {"bowling_team_name", &BallByBall::bowlingTeamName},
        {"over_no", &BallByBall::overNo},
        {"is_over_end", &BallByBall::isOverEnd},
        {"total_score", &BallByBall::totalScore},
        {"striker_batsman_id", &BallByBall::strikerBatsmanID},
        {"striker_batsman_name", &BallByBall::strikerBatsmanName},
        {"striker_batsman_ballfaced", &BallByBall::strikerBatsmanBallFaced},
        {"striker_batsman_score", &BallByBall::strikerBatsmanScore},
        {"nonstriker_batsman_id", &BallByBall::nonStrikerBatsmanID},
        {"nonstriker_batsman_name", &BallByBall::nonstrikerBatsmanName},
        {"nonstriker_batsman_ballfaced", &BallByBall::nonStrikerBatsmanBallFaced},
        {"nonstriker_batsman_score", &BallByBall::nonStrikerBatsmanScore},
        {"bowler_id", &BallByBall::bowlerID},
        {"bowler_name", &BallByBall::bowlerName},
        {"fielder_id", &BallByBall::fielderID},
        {"fielder_name", &BallByBall::fielderName},
        {"shot_position_xaxis", &BallByBall::shotPositionXAxis},
        {"shot_position_yaxis", &BallByBall::shotPositionYAxis},
        {"sector_no", &BallByBall::sectorNo},
        {"is_striker_change", &BallByBall::isStrikerChange},
        {"is_fair_delivery", &BallByBall::isFairDelivery},
        {"chance_player", &BallByBall::chancePlayer},
        {"chance_type", &BallByBall::chanceType},
        {"runs_conceded", &BallByBall::runsConceded},
        {"short_runs", &BallByBall::shortRuns},
        {"is_fow", &BallByBall::isFOW},
        {"is_overstepping", &BallByBall::isOverstepping},
        {"extra_type1", &BallByBall::extraType1},
        {"extra_type1_runs", &BallByBall::extraType1Runs},
        {"extra_type2", &BallByBall::extraType2},
        {"extra_type2_runs", &BallByBall::extraType2Runs},
        {"shot_type", &BallByBall::shotType},
        {"innings", &BallByBall::innings},
        {"session", &BallByBall::session},
        {"day", &BallByBall::day},
        {"last_update", &BallByBall::lastUpdate},
    },
    {
        {"bowling_end", &BallByBall::bowlingEnd},
        {"extra_type1_name", &BallByBall::extraType1Name},
        {"extra1_penalty", &BallByBall::extraType1Penalty},
        {"extra_type2_name", &BallByBall::extraType2Name},
        {"extra2_penalty", &BallByBall::extraType2Penalty},
        {"wicket_number", &BallByBall::wicketNumber},
    }};

// The left joins keep a ball that has no matching extra, with NULL for its name and penalty. The
// text ends inside the WHERE clause, so callers add conditions with AND and must leave a space
// after each part.
const QString selectBalls =
    u"SELECT ball.*, extra1.short_name AS extra_type1_name, extra1.runs AS extra1_penalty, "
    "extra2.short_name AS extra_type2_name, extra2.runs AS extra2_penalty "
    "FROM ballbyballdetail ball "
    "LEFT JOIN extramaster extra1 ON extra1.id = ball.extra_type1 "
    "LEFT JOIN extramaster extra2 ON extra2.id = ball.extra_type2 WHERE match_id = ? "_s;
// The plus sign does not alter the order, but makes the term an expression instead of a bare
// column. That keeps SQLite from walking the table by id to get the order, and leaves it to choose
// an index by the WHERE conditions.
const QString inOrderBowled = u"ORDER BY +ball.id "_s;

} // namespace

// Gives other files access to the mapping, which the unnamed namespace hides. It must not be
// called while another file's globals are being initialised, since balls may not have been
// constructed yet.
const Table<BallByBall>& ballByBallTable()
{
    return balls;
}

QVariantList overBounds(int over)
{
    // Over 3 gives 3 and 4.0, while 0 or less gives everything from the lowest double up to 1.0.
    // It has to be lowest() because min() is the smallest positive double.
    if (over < 1)
        return {std::numeric_limits<double>::lowest(), 1.0};
    return {over, over + 1.0};
}

QList<BallByBall> BallByBallDao::getBallByBallOver(int matchId, int battingTeamId, int innings,
                                                   int over) const
{
    // The two values from overBounds go last because IN_OVER is the last condition.
    return getList(selectBalls + u"AND team_id = ? AND innings = ? AND "_s + IN_OVER +
                       inOrderBowled,
                   QVariantList{matchId, battingTeamId, innings} + overBounds(over));
}

QList<BallByBall> BallByBallDao::getBallByBallBetweenOvers(int matchId, int innings,
                                                           double fromOver, double toOver) const
{
    // The cast compares overs as numbers; as text, "10.1" would come before "9.2". Both ends are
    // included, and a fromOver above toOver finds nothing.
    return getList(selectBalls + u"AND innings = ? AND CAST(over_no AS REAL) BETWEEN ? AND ? "_s +
                       inOrderBowled,
                   {matchId, innings, fromOver, toOver});
}

BallByBall BallByBallDao::getBallByBallAfterOver(int matchId, int innings, double over) const
{
    // A ball exactly at the given over is left out. The result is the earliest recorded of the
    // later balls, by id, not the one with the smallest over_no.
    return getFirstOrEmpty(selectBalls + u"AND innings = ? AND CAST(over_no AS REAL) > ? "_s +
                               inOrderBowled + u"LIMIT 1"_s,
                           {matchId, innings, over});
}

TotalScore BallByBallDao::getTotalScore(int matchId, int innings) const
{
    // A SUM without GROUP BY yields one row even when no ball matches, so there is a first row to
    // take.
    const QVariantMap sums =
        executeRawQuery(u"SELECT SUM(runs_conceded) AS score, SUM(is_fow) AS wickets "
                        "FROM ballbyballdetail WHERE match_id = ? AND innings = ?"_s,
                        {matchId, innings})
            .constFirst();
    // The sum is NULL when the innings has no balls, which gives an empty total. A scoreless
    // innings with balls has a sum of 0 and goes on to report its wickets.
    if (sums[u"score"_s].isNull())
        return {};
    return {sums[u"score"_s].toInt(), sums[u"wickets"_s].toInt()};
}

// Suppose player 9 is run out on a ball that player 7 faced. The batting row of 9 points at that
// ball, so 9 is returned as the striker. If no such row exists, IFNULL falls back to 7. The join
// is an inner one, so a wicket whose batsman has no batting row in that innings is not listed. The
// four dismissal names are bound first because their placeholders stand in the subquery, ahead of
// the match and innings.
QList<BallByBall> BallByBallDao::getFOWDetails(int matchId, int innings) const
{
    using delivery::Out;
    // The ball does not say who was out; the batting row that points back at it does. So may the
    // row of a batsman who retired just after it. Of two columns with one name, the later is read.
    return getList(
        u"SELECT ball.*, batting.wicket_number, batting.batsman_id AS striker_batsman_id, "
        "batting.batsman_name AS striker_batsman_name "
        "FROM ballbyballdetail ball JOIN matchbattingdetails batting "
        "ON batting.match_id = ball.match_id AND batting.innings = ball.innings "
        "AND batting.batsman_id = IFNULL((SELECT batsman_id FROM matchbattingdetails "
        "WHERE match_id = ball.match_id AND dismissed_on_ball_id = ball.id "
        "AND dismissal_name NOT IN (?, ?, ?, ?)), ball.striker_batsman_id) "
        "WHERE ball.match_id = ? AND ball.innings = ? AND is_fow = 1 ORDER BY ball.id"_s,
        {Out::OUT_NOTOUT, Out::OUT_RETIRED_OUT, Out::OUT_RETIRED_HURT, Out::OUT_RETIRED_NOT_OUT,
         matchId, innings});
}

bool BallByBallDao::getBatsmanExist(int matchId, int battingTeamId, int playerId, int innings) const
{
    // The query yields the constant 1 or no row, so only the presence of a value matters. A player
    // counts whether at the striker's or the other end.
    return getValue(
               u"SELECT 1 FROM ballbyballdetail WHERE match_id = ? AND team_id = ? AND innings = ? "
               "AND ? IN (striker_batsman_id, nonstriker_batsman_id) LIMIT 1"_s,
               {matchId, battingTeamId, innings, playerId})
        .isValid();
}

void BallByBallDao::updateBatsmen(const delivery::Transaction& transaction, int oldBatsmanId,
                                  const delivery::Player& newPlayer)
{
    // The assignments and column name are spliced into the SQL as text, so they must come from
    // fixed strings in this method; ids and names are bound. The new values go before the filter
    // values because SET precedes WHERE.
    const auto handOver = [&](const QString& assignments, const QVariantList& values,
                              const QString& idColumn) {
        executeUpdate(u"UPDATE ballbyballdetail SET %1 "
                      "WHERE match_id = ? AND team_id = ? AND innings = ? AND %2 = ?"_s.arg(
                          assignments, idColumn),
                      values + QVariantList{transaction.matchId, transaction.battingTeam,
                                            transaction.innings, oldBatsmanId});
    };

    // The three updates share this transaction, so a ball cannot be left with the new batsman in
    // one column and the old one in another.
    DbTransaction change(DbTransaction::Purpose::Writing, conn());
    // Each end is filtered on its own id column. When 7 is replaced, a ball with 7 as striker and
    // 9 as non-striker has only its striker columns rewritten. Scores and balls faced stay as they
    // were.
    for (const QString& end : {u"striker"_s, u"nonstriker"_s}) {
        handOver(u"%1_batsman_id = ?, %1_batsman_name = ?"_s.arg(end),
                 {newPlayer.id, newPlayer.name}, end + u"_batsman_id"_s);
    }
    handOver(u"chance_player = ?"_s, {newPlayer.id}, u"chance_player"_s);
    change.commit();
}

QList<BallByBall> BallByBallDao::getInnings(int matchId) const
{
    // Gives one record per innings, with its wickets summed into wicket_number. Only that sum, the
    // match and the innings describe the whole group; the other columns come from a single ball
    // that the query does not specify.
    return getList(u"SELECT *, SUM(is_fow) AS wicket_number FROM ballbyballdetail "
                   "WHERE match_id = ? GROUP BY innings ORDER BY innings"_s,
                   {matchId});
}

QList<BallByBall> BallByBallDao::getballByBallDetail(int matchId, int battingTeamId,
                                                     int fieldingTeamId, int strikerId,
                                                     int bowlerId) const
{
    return getList(selectBalls +
                       u"AND team_id = ? AND team_against_id = ? "
                       "AND striker_batsman_id = ? AND bowler_id = ? "_s +
                       inOrderBowled,
                   {matchId, battingTeamId, fieldingTeamId, strikerId, bowlerId});
}

QList<BallByBall> BallByBallDao::getballByBallDetails(int matchId, int innings) const
{
    return getList(selectBalls + u"AND innings = ? "_s + inOrderBowled, {matchId, innings});
}

QList<BallByBall> BallByBallDao::getballByBallDetailPlyDetails(int matchId, int battingTeamId,
                                                               int strikerId) const
{
    return getList(selectBalls + u"AND team_id = ? AND striker_batsman_id = ? "_s + inOrderBowled,
                   {matchId, battingTeamId, strikerId});
}

QList<BallByBall> BallByBallDao::getBowlerdetails(int matchId, int fieldingTeamId,
                                                  int bowlerId) const
{
    // There is no filter on innings, so a bowler's balls from every innings in which the side
    // fielded come back together.
    return getList(selectBalls + u"AND team_against_id = ? AND bowler_id = ? "_s + inOrderBowled,
                   {matchId, fieldingTeamId, bowlerId});
}

QList<BallByBall> BallByBallDao::getballByBallTeamDetail(int matchId, int battingTeamId) const
{
    return getList(selectBalls + u"AND team_id = ? "_s + inOrderBowled, {matchId, battingTeamId});
}

QList<BallByBall> BallByBallDao::getballByBallTeamAgainstDetail(int matchId,
                                                                int fieldingTeamId) const
{
    return getList(selectBalls + u"AND team_against_id = ? "_s + inOrderBowled,
                   {matchId, fieldingTeamId});
}

QList<BallByBall> BallByBallDao::getOverDetails(int matchId, int fieldingTeamId, int over) const
{
    // A side that fields twice in a match gets this over from both innings, one after the other in
    // order of id.
    return getList(selectBalls + u"AND team_against_id = ? AND "_s + IN_OVER + inOrderBowled,
                   QVariantList{matchId, fieldingTeamId} + overBounds(over));
}

BallByBall BallByBallDao::getLastBallByBall(int matchId, int innings) const
{
    // The highest id marks the last ball recorded. The order is written out because inOrderBowled
    // runs the other way.
    return getFirstOrEmpty(selectBalls + u"AND innings = ? ORDER BY ball.id DESC LIMIT 1"_s,
                           {matchId, innings});
}

QList<BallByBall> BallByBallDao::getballByBallByStrDetails(int strikerId) const
{
    // Adds up the batsman's score over all matches, not one. The alias reuses the column's name so
    // that the sum lands in strikerBatsmanScore; no other column is selected.
    return getList(u"SELECT SUM(striker_batsman_score) AS striker_batsman_score "
                   "FROM ballbyballdetail WHERE striker_batsman_id = ?"_s,
                   {strikerId});
}

// Uses the same mapping that the DAO is built on, so a new column needs adding only there.
BallByBall BallByBallDao::processRow(const Row& row) const
{
    return balls.read(row);
}

} // namespace store
