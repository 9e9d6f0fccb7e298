/*
 * Stores and reads the batting lines of a scorecard, and works out from the stored balls how a
 * side or batsman scored. Lines pass between matchbattingdetails and MatchBatting through a column
 * map, and the list queries append their filter and order to shared SQL beginnings. The breakdowns
 * of runs, shot positions and sectors read ballbyballdetail instead, through one function that
 * joins a fixed view with a filter and returns raw rows. A change of batsman made here touches the
 * scorecard line and leaves the balls alone.
 */
#include "store/match/MatchBatting.h"

#include "delivery/OrbelConstants.h"
#include "delivery/Out.h"
#include "delivery/Player.h"
#include "delivery/Transaction.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// Pairs columns with fields; id is not among them. The names must agree with the SQL further down
// and with the exclusions in `figures`. It has to stay above `figures`, since objects at namespace
// scope are initialised from top to bottom.
const Table<MatchBatting> battingRows{
    "matchbattingdetails",
    {
        {"match_id", &MatchBatting::matchId},
        {"team_id", &MatchBatting::teamId},
        {"batsman_team_name", &MatchBatting::batsmanTeamName},
        {"batsman_id", &MatchBatting::batsmanID},
        {"batsman_name", &MatchBatting::BatsmanName},
        {"batting_order_no", &MatchBatting::battingOrderNo},
        {"runs_scored", &MatchBatting::runsScored},
        {"ball_faced", &MatchBatting::ballfaced},
        {"strike_rate", &MatchBatting::strikeRate},
        {"dismissal_type", &MatchBatting::dismissalType},
        {"dismissal_name", &MatchBatting::dismissal},
        {"team_against_name", &MatchBatting::teamAgainstName},
        {"bowler_id", &MatchBatting::bowlerID},
        {"bowlerName", &MatchBatting::bowlerName},
        {"fielder_id", &MatchBatting::fielderID},
        {"fielder_name", &MatchBatting::fielderName},
        {"dismissed_on_over", &MatchBatting::dismissedOnOver},
        {"dismissed_on_ball_id", &MatchBatting::dismissedOnBallID},
        {"bowling_end", &MatchBatting::bowlingEnd},
        {"team_score", &MatchBatting::teamScore},
        {"wicket_number", &MatchBatting::wicketNumber},
        {"dot_balls", &MatchBatting::dotBalls},
        {"singles", &MatchBatting::singles},
        {"twos", &MatchBatting::twos},
        {"threes", &MatchBatting::threes},
        {"fours", &MatchBatting::fours},
        {"sixes", &MatchBatting::sixes},
        {"batsman_in_time", &MatchBatting::batsmanInTime},
        {"batsman_out_time", &MatchBatting::batsmanOutTime},
        {"duration", &MatchBatting::duration},
        {"umpire_id", &MatchBatting::umpireID},
        {"umpire_name", &MatchBatting::umpireName},
        {"umpire_end", &MatchBatting::umpireEnd},
        {"is_third_umpire_decision", &MatchBatting::isThirdUmpireDecision},
        {"third_umpire_id", &MatchBatting::thirdUmpireID},
        {"third_umpire_name", &MatchBatting::thirdUmpireName},
        {"remarks", &MatchBatting::remarks},
        {"innings", &MatchBatting::innings},
        {"session", &MatchBatting::session},
        {"day", &MatchBatting::day},
        {"last_update", &MatchBatting::lastUpdate},
    }};

// The same map without the dismissal, the crease times and the umpires, so that new runs and balls
// can be written without blanking how a batsman got out. A column added to battingRows lands here
// too unless it is excluded.
const Table<MatchBatting> figures = battingRows.without({"dismissal_type",
                                                         "dismissal_name",
                                                         "bowler_id",
                                                         "bowlerName",
                                                         "fielder_id",
                                                         "fielder_name",
                                                         "dismissed_on_over",
                                                         "dismissed_on_ball_id",
                                                         "bowling_end",
                                                         "wicket_number",
                                                         "batsman_in_time",
                                                         "batsman_out_time",
                                                         "duration",
                                                         "umpire_id",
                                                         "umpire_name",
                                                         "umpire_end",
                                                         "is_third_umpire_decision",
                                                         "third_umpire_id",
                                                         "third_umpire_name",
                                                         "remarks"});

// The trailing space keeps the appended text apart. The two values for these placeholders must
// come first in the bound list, before those of any added condition.
const QString selectOfSide =
    u"SELECT * FROM matchbattingdetails WHERE match_id = ? AND team_id = ? "_s;
const QString selectOfInnings =
    u"SELECT * FROM matchbattingdetails WHERE match_id = ? AND innings = ? "_s;
// The id settles the order of rows that share a batting_order_no.
const QString inBattingOrder = u"ORDER BY batting_order_no, id"_s;

namespace OrbelConstants = delivery::OrbelConstants;
using delivery::Out;

/// How a scorecard words a kind of dismissal: the opening, then the fielder, then "b" and the
/// bowler.
struct Wording {
    QString kind;
    const char* opening;
    bool namesFielder = false;
    bool namesBowler = false;
};

// The spaces belong to the wording, because status() adds none around the opening or the fielder.
// The bowler's part brings its own, so " c &" ends as " c & b Jones", and the empty opening of a
// bowled as " b Jones".
const Wording wordings[] = {
    {.kind = Out::OUT_BOWLED, .opening = "", .namesBowler = true},
    {.kind = Out::OUT_CAUGHT, .opening = " c ", .namesFielder = true, .namesBowler = true},
    {.kind = Out::OUT_CAUGHT_AND_BOWLED, .opening = " c &", .namesBowler = true},
    {.kind = Out::OUT_LBW, .opening = " lbw", .namesBowler = true},
    {.kind = Out::OUT_ST, .opening = " st ", .namesFielder = true, .namesBowler = true},
    {.kind = Out::OUT_RO, .opening = " run out ", .namesFielder = true},
    {.kind = Out::OUT_RETIRED_OUT, .opening = " Retd out "},
    {.kind = Out::OUT_RETIRED_HURT, .opening = " retd hurt "},
    {.kind = Out::OUT_RETIRED_NOT_OUT, .opening = " retd notout "},
    {.kind = Out::OUT_HIT_WICKET, .opening = " ht wkt", .namesBowler = true},
    {.kind = Out::OUT_HANDLE_BALL, .opening = " handled the ball "},
    {.kind = Out::OUT_HIT_BALL_TWICE, .opening = " hit the ball twice "},
    {.kind = Out::OUT_OBTRUCT_FIELD, .opening = " obstructing the field "},
    {.kind = Out::OUT_TIMEDOUT, .opening = " timed out "},
};

/// A view of a side's balls: what is told of them, and how they are grouped and ordered.
struct Breakdown {
    QString columns;
    // When true, balls whose first extra is a wide, a bye or a leg bye are dropped.
    bool offTheBatOnly;
    QString arrangement;
};

// Worked out per group: balls scored 0, 4, 1 and 4 give the types 0, 1 and 4 with counts 1, 1 and
// 2 and scores 0, 1 and 8.
const QString tally = u"COUNT(*) AS RunTypeCount, SUM(striker_batsman_score) AS RunTypeScore"_s;
const Breakdown runTypes{u"striker_batsman_score AS RunTypes, "_s + tally, true,
                         u"GROUP BY RunTypes ORDER BY RunTypes"_s};
// There is no grouping here: two fours hit to different places stay two rows, in the order of id.
const Breakdown shotPositions{u"striker_batsman_score AS RunTypes, "
                              "shot_position_xaxis AS xaxis, shot_position_yaxis AS yaxis"_s,
                              true, u"ORDER BY RunTypes, id"_s};
// With the flag false, wides and byes count among a sector's balls, though the runs summed are
// still the striker's.
const Breakdown sectors{u"sector_no AS SectorTypes, "_s + tally, false,
                        u"GROUP BY SectorTypes ORDER BY SectorTypes"_s};

/// Which balls a breakdown takes. A null lets any through.
struct BallFilter {
    int matchId;
    int battingTeamId;
    // Members left out of the braces become null QVariants, so {matchId, battingTeamId, innings}
    // takes any striker and any bowler. The two ids above have no such wildcard.
    QVariant innings;
    QVariant strikerId;
    QVariant bowlerId;
};

// Turns a caller's 0, meaning all, into the null that drops a condition; 2 stays 2.
QVariant unlessZero(int value)
{
    return value == 0 ? QVariant() : value;
}

// In SQL a comparison with null gives NULL, which IFNULL turns into TRUE, so an absent innings,
// striker or bowler sets no condition. One query thus serves all nine breakdown methods.
RawRows breakDown(const MatchBattingDao& dao, const Breakdown& breakdown, const BallFilter& filter)
{
    // The values follow the question marks: two ids, three filters, the flag, three extras. With
    // the flag false the AND is false, and NOT lets the ball through whatever its extra; with it
    // true, a wide is found in the list and dropped. Both texts go into a single arg() call, which
    // does not search the inserted text for further markers.
    return dao.executeRawQuery(
        u"SELECT %1 FROM ballbyballdetail WHERE match_id = ? AND team_id = ? "
        "AND IFNULL(innings = ?, TRUE) AND IFNULL(striker_batsman_id = ?, TRUE) "
        "AND IFNULL(bowler_id = ?, TRUE) AND NOT (? AND extra_type1 IN (?, ?, ?)) %2"_s.arg(
            breakdown.columns, breakdown.arrangement),
        {filter.matchId, filter.battingTeamId, filter.innings, filter.strikerId, filter.bowlerId,
         breakdown.offTheBatOnly, OrbelConstants::EXTRA_WIDE_ID, OrbelConstants::EXTRA_BYES_ID,
         OrbelConstants::EXTRA_LEGBYES_ID});
}

} // namespace

// Finds the entry by the dismissal's text, not by dismissalType. A run out by Smith becomes " run
// out Smith", with no bowler even if bowlerName is filled.
QString MatchBatting::status() const
{
    for (const Wording& wording : wordings) {
        if (dismissal != wording.kind)
            continue;
        QString text = wording.opening;
        if (wording.namesFielder)
            text += fielderName;
        if (wording.namesBowler)
            text += u" b "_s + bowlerName;
        return text;
    }
    // Any text that the table lacks ends here, so a new kind of dismissal needs an entry there, or
    // the batsman reads as not out.
    return u" not out "_s;
}

MatchBattingDao::MatchBattingDao() : TableDao(battingRows) {}

MatchBatting& MatchBattingDao::updateExcludeDissmissal(MatchBatting& batting)
{
    return rewrite(figures, batting);
}

void MatchBattingDao::remove(int matchId, int battingTeamId, int batsmanId, int innings)
{
    // The innings is part of the key because a batsman can have a line in more than one innings of
    // a match.
    executeUpdate(u"DELETE FROM matchbattingdetails "
                  "WHERE match_id = ? AND team_id = ? AND batsman_id = ? AND innings = ?"_s,
                  {matchId, battingTeamId, batsmanId, innings});
}

void MatchBattingDao::updateBatsmen(const delivery::Transaction& transaction, int oldBatsmanId,
                                    const delivery::Player& newPlayer)
{
    // Changes whose line it is and leaves its runs, balls and dismissal. The batting order becomes
    // the new player's for that innings. The new values are bound before the keys, as SET precedes
    // WHERE.
    executeUpdate(
        u"UPDATE matchbattingdetails SET batsman_id = ?, batsman_name = ?, batting_order_no = ? "
        "WHERE match_id = ? AND team_id = ? AND innings = ? AND batsman_id = ?"_s,
        {newPlayer.id, newPlayer.name, newPlayer.getPlayerInfo(transaction.innings).orderNo,
         transaction.matchId, transaction.battingTeam, transaction.innings, oldBatsmanId});
}

MatchBatting MatchBattingDao::getBattingDetailByPlyInnings(int batsmanId, int matchId,
                                                           int battingTeamId, int innings) const
{
    // The batsman is first in the signature but third in the bound values. All four are ints, so
    // the compiler would not notice a swap.
    return getFirstOrEmpty(selectOfSide + u"AND batsman_id = ? AND innings = ?"_s,
                           {matchId, battingTeamId, batsmanId, innings});
}

QList<MatchBatting> MatchBattingDao::getBattingDetailByPlyId(int batsmanId, int matchId,
                                                             int battingTeamId) const
{
    return getList(selectOfSide + u"AND batsman_id = ? ORDER BY id"_s,
                   {matchId, battingTeamId, batsmanId});
}

QList<MatchBatting> MatchBattingDao::getScorecardDetails(int matchId, int innings) const
{
    return getList(selectOfInnings + inBattingOrder, {matchId, innings});
}

QList<MatchBatting> MatchBattingDao::getScorecardDetailsByTeam(int matchId, int battingTeamId,
                                                               int innings) const
{
    return getList(selectOfSide + u"AND innings = ? "_s + inBattingOrder,
                   {matchId, battingTeamId, innings});
}

QList<MatchBatting> MatchBattingDao::getmatchBattingDetails() const
{
    return getList(u"SELECT * FROM matchbattingdetails ORDER BY id"_s);
}

QList<MatchBatting> MatchBattingDao::matchBattingForMatchSummary(int matchId, int innings) const
{
    // Batsmen without a run are left out, so fewer than four can come back: scores of 50, 30, 30
    // and 0 give three lines.
    return getList(selectOfInnings + u"AND ball_faced > 0 AND runs_scored > 0 "
                                     "ORDER BY runs_scored DESC, id LIMIT 4"_s,
                   {matchId, innings});
}

QList<MatchBatting> MatchBattingDao::getTwoBatsman(int matchId, int battingTeamId) const
{
    // Type 0 marks a batsman who is not out. No innings is asked for, so lines from different
    // innings of the side can come back together.
    return getList(selectOfSide + u"AND dismissal_type = 0 "_s + inBattingOrder,
                   {matchId, battingTeamId});
}

RawRows MatchBattingDao::getBatsmenByInnings(int matchId, int battingTeamId, int innings) const
{
    // When innings is 0 it equals the 0 in the list and any row passes; 2 passes just the rows of
    // innings 2. The last argument names the date-time columns of the result.
    return executeRawQuery(selectOfSide + u"AND ? IN (0, innings) "_s + inBattingOrder,
                           {matchId, battingTeamId, innings},
                           {u"batsman_in_time"_s, u"batsman_out_time"_s, u"last_update"_s});
}

RawRows MatchBattingDao::getRunsTypeByInnings(int matchId, int battingTeamId, int innings) const
{
    return breakDown(*this, runTypes, {matchId, battingTeamId, unlessZero(innings)});
}

RawRows MatchBattingDao::getRunsTypeByStriker(int matchId, int battingTeamId, int innings,
                                              int strikerId) const
{
    // The innings goes in as it is, so 0 is not a wildcard here as it is in getRunsTypeByInnings.
    return breakDown(*this, runTypes, {matchId, battingTeamId, innings, strikerId});
}

RawRows MatchBattingDao::getRunsTypeByBowler(int matchId, int battingTeamId, int innings,
                                             int strikerId, int bowlerId) const
{
    return breakDown(*this, runTypes,
                     {matchId, battingTeamId, innings, unlessZero(strikerId), bowlerId});
}

RawRows MatchBattingDao::getShotPositionByInnings(int matchId, int battingTeamId, int innings) const
{
    // Filter and flag are those of getRunsTypeByInnings, so there are as many rows here as its
    // RunTypeCount values add up to.
    return breakDown(*this, shotPositions, {matchId, battingTeamId, unlessZero(innings)});
}

RawRows MatchBattingDao::getShotPositionByStriker(int matchId, int battingTeamId, int innings,
                                                  int strikerId) const
{
    return breakDown(*this, shotPositions, {matchId, battingTeamId, innings, strikerId});
}

RawRows MatchBattingDao::getShotPositionByBowler(int matchId, int battingTeamId, int innings,
                                                 int strikerId, int bowlerId) const
{
    return breakDown(*this, shotPositions,
                     {matchId, battingTeamId, innings, unlessZero(strikerId), bowlerId});
}

RawRows MatchBattingDao::getSectorByInnings(int matchId, int battingTeamId, int innings) const
{
    return breakDown(*this, sectors, {matchId, battingTeamId, unlessZero(innings)});
}

RawRows MatchBattingDao::getSectorByStriker(int matchId, int battingTeamId, int innings,
                                            int strikerId) const
{
    return breakDown(*this, sectors, {matchId, battingTeamId, innings, strikerId});
}

RawRows MatchBattingDao::getSectorByBowler(int matchId, int battingTeamId, int innings,
                                           int strikerId, int bowlerId) const
{
    return breakDown(*this, sectors, {matchId, battingTeamId, innings, strikerId, bowlerId});
}

} // namespace store
