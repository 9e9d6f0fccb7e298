/*
 * Stores, changes and queries the balls of a match, one row to a delivery, with Rows doing the
 * conversion both ways. The queries are put together from a few shared pieces of SQL whose
 * placeholders expect match, side and innings in that order, with further values after them. The
 * id stands for the order of entry throughout: the highest is the latest ball. Queries for one
 * ball answer with an empty delivery when there is none, and sums over no balls come out as 0.
 */
#include "scoring/ledger/TransactionDao.h"

#include "scoring/ledger/Rows.h"
#include "store/match/MatchPenalty.h"

namespace scoring {

using namespace Qt::StringLiterals;
using delivery::Transaction;
using delivery::Util::getWhole;
using store::ballByBallTable;

namespace {

// The spaces at both ends matter, because callers put a column list before it and a further
// condition or an ORDER BY straight after it. It has to be defined ahead of ballsOfInnings, which
// is built from it.
const QString ofInnings = u" FROM ballbyballdetail WHERE match_id = ? AND team_id = ? "
                          "AND innings = ? "_s;
const QString ballsOfInnings = u"SELECT *"_s + ofInnings;
// What the ball brought by bat and extras. Four off the bat and one extra make 5; penalties are
// not in it.
const QString runsOfBall = u"striker_batsman_score + extra_type1_runs + extra_type2_runs"_s;

QString ofOver()
{
    // Put together at each call, so it does not depend on IN_OVER being ready when the constants
    // above are set up.
    return ofInnings + u"AND "_s + store::IN_OVER;
}

QVariantList overValues(int matchId, int side, double over, int innings)
{
    // The values follow the placeholders of ofInnings and then those of IN_OVER. Only the whole
    // part of the over counts, so 12.4 and 12.0 both ask for over 12.
    return QVariantList{matchId, side, innings} + store::overBounds(getWhole(over));
}

} // namespace

Transaction TransactionDao::processRow(const store::Row& row) const
{
    return deliveryFromRow(ballByBallTable().read(row));
}

Transaction TransactionDao::getOne(const QString& sql, const QVariantList& values) const
{
    // The limit is appended here, so the statement passed in must end where a LIMIT may follow and
    // must not have one itself.
    return getFirst(sql + u" LIMIT 1"_s, values).value_or(Transaction());
}

Transaction& TransactionDao::create(Transaction& ball)
{
    const auto& table = ballByBallTable();
    // The id that the database assigns is written into the caller's ball, which can be updated
    // from then on.
    ball.id = createItem(table.insertStatement(), table.values(rowFromDelivery(ball)));
    return ball;
}

const Transaction& TransactionDao::update(const Transaction& ball)
{
    const auto& table = ballByBallTable();
    // The id goes in once more after the column values, as the last value of the statement.
    executeUpdate(table.updateStatement(), table.values(rowFromDelivery(ball)) << ball.id);
    return ball;
}

void TransactionDao::remove(int id)
{
    executeUpdate(u"DELETE FROM ballbyballdetail WHERE id = ?"_s, {id});
}

Transaction TransactionDao::getTransactionById(int id) const
{
    return getOne(u"SELECT * FROM ballbyballdetail WHERE id = ?"_s, {id});
}

Transaction TransactionDao::getTransactionByBallNo(int matchId, int side, int innings,
                                                   int ballNo) const
{
    // Should several balls share the number, the one entered first is returned.
    return getOne(ballsOfInnings + u"AND ball_no = ? ORDER BY id"_s,
                  {matchId, side, innings, ballNo});
}

Transaction TransactionDao::getTransactionOfOver(int side, int matchId, double overNo,
                                                 int innings) const
{
    // The column holds text, so it is cast to compare as a number. Note that this method takes the
    // side before the match, while the values have the match first.
    return getOne(ballsOfInnings + u"AND CAST(over_no AS REAL) = ? ORDER BY id"_s,
                  {matchId, side, innings, overNo});
}

Transaction TransactionDao::getLastTransactionByMatch(int matchId) const
{
    // For a match without balls MAX gives NULL, which equals no id, and the result is the empty
    // delivery.
    return getOne(u"SELECT * FROM ballbyballdetail "
                  "WHERE id = (SELECT MAX(id) FROM ballbyballdetail WHERE match_id = ?)"_s,
                  {matchId});
}

Transaction TransactionDao::getLastTransactionByTeam(int matchId, int side, int innings) const
{
    return getOne(ballsOfInnings + u"ORDER BY id DESC"_s, {matchId, side, innings});
}

QList<Transaction> TransactionDao::getLastTwoTransactionByTeam(int matchId, int side,
                                                               int innings) const
{
    // The latest ball comes first. The list is shorter when fewer than two have been bowled.
    return getList(ballsOfInnings + u"ORDER BY id DESC LIMIT 2"_s, {matchId, side, innings});
}

QList<Transaction> TransactionDao::getInningsTransactions(int matchId, int side, int innings) const
{
    return getList(ballsOfInnings + u"ORDER BY id"_s, {matchId, side, innings});
}

QList<Transaction> TransactionDao::getOverTransactions(int matchId, int side, double over,
                                                       int innings) const
{
    // The plus sign keeps SQLite from using the id's own index for the sorting, so it is free to
    // find the few balls of the over by another one.
    return getList(u"SELECT *"_s + ofOver() + u"ORDER BY +id"_s,
                   overValues(matchId, side, over, innings));
}

QList<Transaction> TransactionDao::getInnings(int matchId) const
{
    // Gives the last ball of each innings, in order of innings. One without a ball is missing from
    // the list, so MatchLoader::build() has to learn of it in another way.
    return getList(u"SELECT * FROM ballbyballdetail WHERE id IN "
                   "(SELECT MAX(id) FROM ballbyballdetail WHERE match_id = ? GROUP BY innings) "
                   "ORDER BY innings"_s,
                   {matchId});
}

Transaction TransactionDao::getInning(int matchId, int innings) const
{
    return getOne(
        u"SELECT * FROM ballbyballdetail WHERE match_id = ? AND innings = ? ORDER BY id DESC"_s,
        {matchId, innings});
}

QList<Transaction> TransactionDao::getTransactionsForCascade(const Transaction& from) const
{
    // Both queries below use these four values, so the starting id has to stay last.
    const QVariantList values{from.matchId, from.battingTeam, from.innings, from.id};
    // Looks for the next wicket or change of striker after the starting ball, whose own marks do
    // not count.
    const QVariant stop = getValue(u"SELECT MIN(id)"_s + ofInnings +
                                       u"AND id > ? AND (is_fow OR is_striker_change)"_s,
                                   values);
    // The ball found ends the run and is not part of it: starting from 50 with a change of striker
    // on 53, the result is 50, 51 and 52. If there is none, MIN gives NULL and INT_MAX lets the
    // list run to the end of the innings.
    return getList(ballsOfInnings + u"AND id >= ? AND id < ? ORDER BY id"_s,
                   values + QVariantList{stop.isNull() ? INT_MAX : stop});
}

QList<Transaction> TransactionDao::getBowlerNextSpell(int matchId, int bowlerId,
                                                      double overNo) const
{
    // Only balls that end an over pass, so each over he finished after the given point is
    // represented by its last ball.
    return getList(u"SELECT * FROM ballbyballdetail WHERE match_id = ? AND bowler_id = ? "
                   "AND is_over_end AND CAST(over_no AS REAL) > ? ORDER BY id"_s,
                   {matchId, bowlerId, overNo});
}

QList<Transaction> TransactionDao::getballbyballDetails(int matchId, int bowlerId, int firstOver,
                                                        int lastOver) const
{
    return getList(u"SELECT * FROM ballbyballdetail WHERE match_id = ? AND bowler_id = ? "
                   "AND CAST(over_no AS REAL) BETWEEN ? AND ? ORDER BY id"_s,
                   {matchId, bowlerId, firstOver, lastOver + 1});
}

int TransactionDao::getFairDeliveriesCount(int matchId, int side, double over, int innings) const
{
    // Adds up a mark that is 1 or 0, which counts the balls: six deliveries with two wides among
    // them give 4. An over without balls sums to NULL and reads as 0.
    return getValue(u"SELECT SUM(is_fair_delivery)"_s + ofOver(),
                    overValues(matchId, side, over, innings))
        .toInt();
}

int TransactionDao::getTotalRunsOFOver(int matchId, int side, double over, int innings) const
{
    return getValue(u"SELECT SUM(%1)"_s.arg(runsOfBall) + ofOver(),
                    overValues(matchId, side, over, innings))
        .toInt();
}

LastTwoBowlers TransactionDao::getLastTwoBowlers(int matchId, int side, int innings) const
{
    const Transaction latest = getLastTransactionByTeam(matchId, side, innings);
    // The other bowler is taken from the last ball of the over before. With the latest ball at
    // 12.3 that is over 11. In the first over there is none before it, and his half of the result
    // stays empty.
    const int over = getWhole(latest.score.overs);
    const Transaction before = over < 1 ? Transaction()
                                        : getOne(u"SELECT *"_s + ofOver() + u"ORDER BY +id DESC"_s,
                                                 overValues(matchId, side, over - 1, innings));
    return {latest.bowler.id, latest.bowler.name, before.bowler.id, before.bowler.name};
}

QStringList TransactionDao::getOversBowled(int matchId, int innings) const
{
    // Overs are stored counting from 0 and listed here counting from 1, so a ball at 0.4 gives
    // "1".
    const store::RawRows rows =
        executeRawQuery(u"SELECT DISTINCT CAST(over_no AS INTEGER) + 1 AS number "
                        "FROM ballbyballdetail WHERE match_id = ? AND innings = ? ORDER BY 1"_s,
                        {matchId, innings});
    QStringList overs;
    for (const QVariantMap& row : rows)
        overs.append(row[u"number"_s].toString());
    return overs;
}

delivery::Score TransactionDao::getTotalScore(int matchId, int side, int innings) const
{
    // A sum without GROUP BY returns one row even if no ball matches, so there is always a first
    // one to take. Its NULLs become 0. Penalties are not included and have to be added by the
    // caller.
    const QVariantMap row =
        executeRawQuery(u"SELECT SUM(runs_conceded) AS runs, SUM(is_fow) AS wickets"_s + ofInnings,
                        {matchId, side, innings})
            .constFirst();
    return {.runs = row[u"runs"_s].toInt(), .wickets = row[u"wickets"_s].toInt()};
}

QList<ExtraTotal> TransactionDao::getTotalExtras(int matchId, int innings) const
{
    const store::RawRows rows = executeRawQuery(
        u"SELECT extra_type1 AS kind, SUM(extra_type1_runs) AS runs, "
        "(SELECT short_name FROM extramaster WHERE id = extra_type1) AS name FROM ballbyballdetail "
        "WHERE match_id = ? AND innings = ? AND extra_type1 <> 0 GROUP BY 1 ORDER BY 1"_s,
        {matchId, innings});
    QList<ExtraTotal> totals;
    for (const QVariantMap& row : rows)
        totals.append({row[u"kind"_s].toInt(), row[u"name"_s].toString(), row[u"runs"_s].toInt()});
    return totals;
}

int TransactionDao::getTotalPenalties(int matchId, int innings) const
{
    return store::MatchPenaltyDao().getTotalPenalty(matchId, innings);
}

QList<ManhattanBar> TransactionDao::getBars(int matchId, int side, int innings) const
{
    // TOTAL gives 0 where SUM would give NULL, and adding NULL would wipe out the runs of every
    // over without a penalty. The over is read from one ball of the group, and any will do, as
    // they share its whole number.
    const QString penalties =
        u"SELECT TOTAL(p.penalty_runs) FROM matchpenaltydetails p "
        "WHERE p.match_id = ballbyballdetail.match_id AND p.batting_team_id = team_id "
        "AND p.innings = ballbyballdetail.innings "
        "AND CAST(p.over_no AS INTEGER) = CAST(ballbyballdetail.over_no AS INTEGER)"_s;
    // Each over with a ball becomes one bar, numbered from 0. Nine runs in the over and a penalty
    // of 5 make a bar of 14.
    const store::RawRows rows = executeRawQuery(
        u"SELECT CAST(over_no AS INTEGER) AS number, batting_team_name AS team, "
        "SUM(%1) + (%2) AS runs, SUM(is_fow) AS wickets %3 GROUP BY 1 ORDER BY 1"_s.arg(
            runsOfBall, penalties, ofInnings),
        {matchId, side, innings});
    QList<ManhattanBar> bars;
    for (const QVariantMap& row : rows) {
        bars.append({row[u"team"_s].toString(), row[u"number"_s].toInt(), row[u"runs"_s].toInt(),
                     row[u"wickets"_s].toInt()});
    }
    return bars;
}

ManhattanGraph TransactionDao::getManhattenGraphDetails(int matchId, int side1, int innings1,
                                                        int side2, int innings2) const
{
    return {getBars(matchId, side1, innings1), getBars(matchId, side2, innings2)};
}

void TransactionDao::updateBowlerInOver(int matchId, const store::MatchBowling& bowler,
                                        int fieldingSide, double over, int innings)
{
    // Id and name are both kept on each ball and have to change together. The side here is the one
    // in the field, matched against team_against_id, yet it takes the same place among the values
    // as the batting side elsewhere.
    executeUpdate(u"UPDATE ballbyballdetail SET bowler_id = ?, bowler_name = ? "
                  "WHERE match_id = ? AND team_against_id = ? AND innings = ? AND "_s +
                      store::IN_OVER,
                  QVariantList{bowler.bowlerID, bowler.bowlerName} +
                      overValues(matchId, fieldingSide, over, innings));
}

void TransactionDao::updateBallbyBallDetailsTotalScore(int change, int side, int matchId,
                                                       int innings, int ballId)
{
    // Shifts the running total of the later balls only. A change of -2 after ball 50 lowers 51 and
    // those that follow by two, while ball 50 itself has to be corrected by the caller.
    executeUpdate(u"UPDATE ballbyballdetail SET total_score = total_score + ? "
                  "WHERE match_id = ? AND team_id = ? AND innings = ? AND id > ?"_s,
                  {change, matchId, side, innings, ballId});
}

} // namespace scoring
