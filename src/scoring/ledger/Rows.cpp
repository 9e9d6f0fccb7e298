/*
 * Translates between deliveries and players' figures on one side and the ball, batting and bowling
 * rows on the other. Writing a ball flattens it: one fielder, two extras and the figures of that
 * innings go into fixed columns. Reading builds it up again, but without what has no column, so
 * getRuns() works out the runs entered and others supply the rest. The card rows are made from a
 * player together with a ball, which provides the match, the innings and the sides, while reading
 * them back only fills figures that the caller has already picked out by innings.
 */
#include "scoring/ledger/Rows.h"

namespace scoring {

using namespace delivery;

namespace {

/// Stored where there is no name, in place of NULL.
const QString noText = QStringLiteral("");

// Takes either kind of card row, since the batting and the bowling row name these six columns
// alike.
void writeTally(const RunType& tally, auto& row)
{
    row.dotBalls = tally.dot;
    row.singles = tally.singles;
    row.twos = tally.twos;
    row.threes = tally.threes;
    row.fours = tally.fours;
    row.sixes = tally.sixes;
}

RunType readTally(const auto& row)
{
    // The values go in by position, so their order has to follow that of the fields in RunType. A
    // swap would compile and quietly mix up the counts.
    return {row.dotBalls, row.singles, row.twos, row.threes, row.fours, row.sixes};
}

void readExtra(Transaction& ball, int kind, int runs, bool overStepping)
{
    // Wides and no-balls are set up with one run of their own, other kinds with none.
    const bool costsARun = kind == Wide::KIND_ID || kind == NoBall::KIND_ID;
    IExtra extra = IExtra::ofKind(kind, costsARun ? 1 : 0);
    // A kind that comes out as the plain Extra adds nothing, so the list of a ball without extras
    // stays empty.
    if (extra.is<Extra>())
        return;
    // The runs stored replace those the extra was set up with; they are not added to them.
    extra->runs = runs;
    extra.setOverStepping(overStepping);
    ball.extras.append(extra);
}

} // namespace

store::BallByBall rowFromDelivery(const Transaction& ball)
{
    // These are the figures for the innings of this ball. Their runs are what the ball itself
    // brought, not the batsman's total.
    const PlayerInfo striker = ball.strikerInfo();
    const PlayerInfo nonStriker = ball.nonStrikerInfo();
    // Without a fielder a nameless default player is written. deliveryFromRow() goes by the id and
    // adds a fielder only where it is not 0. From several fielders just the first is kept.
    const Player fielder = ball.fielders.value(0, {.name = noText});
    // A missing extra is read as a default one, so both pairs of columns are filled in any case. A
    // third extra would not be stored.
    const IExtra first = ball.extras.value(0);
    const IExtra second = ball.extras.value(1);
    // The over goes in as text, which is why the queries cast over_no before they compare it.
    // Wickets and penalty have no column here and are lost unless they are kept elsewhere.
    return {
        .id = ball.id,
        .ballNo = ball.ballNo,
        .matchId = ball.matchId,
        .teamId = ball.battingTeam,
        .battingTeamName = ball.battingTeamName,
        .teamAgainstId = ball.fieldingTeam,
        .bowlingTeamName = ball.fieldingTeamName,
        .strikerBatsmanName = ball.striker.name,
        .overNo = Util::toText(ball.score.overs),
        .isOverEnd = ball.isOverEnd,
        .strikerBatsmanID = ball.striker.id,
        .strikerBatsmanBallFaced = striker.ballsFaced,
        .strikerBatsmanScore = striker.runs,
        .nonStrikerBatsmanID = ball.nonStriker.id,
        .nonStrikerBatsmanBallFaced = nonStriker.ballsFaced,
        .nonStrikerBatsmanScore = nonStriker.runs,
        .nonstrikerBatsmanName = ball.nonStriker.name,
        .bowlerID = ball.bowler.id,
        .bowlerName = ball.bowler.name,
        .fielderID = fielder.id,
        .fielderName = fielder.name,
        .shotPositionXAxis = static_cast<double>(ball.ballPitched.x),
        .shotPositionYAxis = static_cast<double>(ball.ballPitched.y),
        .isFairDelivery = ball.isFairDelivery(),
        .chanceType = ball.chanceType.isNull() ? noText : ball.chanceType,
        .runsConceded = ball.totalRuns,
        .isFOW = ball.isFallOfWicket,
        .isOverstepping = ball.isOverStepping(),
        .extraType1 = first->id,
        .extraType1Runs = first->runs,
        .extraType2 = second->id,
        .extraType2Runs = second->runs,
        .innings = ball.innings,
        .session = ball.session,
        .day = ball.day,
        .lastUpdate = ball.time,
        .totalScore = ball.score.runs,
        .shotType = ball.shotType,
        .sectorNo = ball.ballPitched.sectorNo,
        .isStrikerChange = ball.isStrikerChange,
        .chancePlayer = ball.chancePlayer,
        .shortRuns = ball.shortRuns,
    };
}

Transaction deliveryFromRow(const store::BallByBall& row)
{
    // Each player gets a single set of figures, marked with the innings of the row. Asking him
    // about another innings finds nothing from this ball.
    const auto player = [&row](int id, const QString& name, PlayerInfo figures) {
        figures.innings = row.innings;
        return Player{.id = id, .name = name, .playerInningsInfo = {figures}};
    };
    // The runs conceded serve twice, as the ball's total and as what the bowler gave away. The
    // runs entered are not set here; getRuns() finds them from the finished ball. An over that
    // cannot be read as a number becomes 0.
    Transaction ball{
        .id = row.id,
        .matchId = row.matchId,
        .innings = row.innings,
        .ballNo = row.ballNo,
        .shortRuns = row.shortRuns,
        .totalRuns = row.runsConceded,
        .battingTeam = row.teamId,
        .battingTeamName = row.battingTeamName,
        .fieldingTeam = row.teamAgainstId,
        .fieldingTeamName = row.bowlingTeamName,
        .striker =
            player(row.strikerBatsmanID, row.strikerBatsmanName,
                   {.runs = row.strikerBatsmanScore, .ballsFaced = row.strikerBatsmanBallFaced}),
        .nonStriker = player(
            row.nonStrikerBatsmanID, row.nonstrikerBatsmanName,
            {.runs = row.nonStrikerBatsmanScore, .ballsFaced = row.nonStrikerBatsmanBallFaced}),
        .bowler = player(row.bowlerID, row.bowlerName, {.runsGiven = row.runsConceded}),
        .shotType = row.shotType,
        .ballPitched = {.x = static_cast<int>(row.shotPositionXAxis),
                        .y = static_cast<int>(row.shotPositionYAxis),
                        .sectorNo = row.sectorNo},
        .chanceType = row.chanceType,
        .chancePlayer = row.chancePlayer,
        .score = {.runs = row.totalScore, .overs = row.overNo.toDouble()},
        .isOverEnd = row.isOverEnd,
        .isFallOfWicket = row.isFOW,
        .isStrikerChange = row.isStrikerChange,
        .session = row.session,
        .day = row.day,
        .time = row.lastUpdate,
    };
    if (row.fielderID != 0)
        ball.fielders.append({.id = row.fielderID, .name = row.fielderName});
    // The first pair is read first, because rowFromDelivery() writes the extras back by their
    // place in the list.
    readExtra(ball, row.extraType1, row.extraType1Runs, row.isOverstepping);
    readExtra(ball, row.extraType2, row.extraType2Runs, row.isOverstepping);
    return ball;
}

int getRuns(Transaction stored)
{
    // The ball was passed by value, so taking it back changes this copy and leaves the caller's
    // ball alone.
    stored.undo({});
    return stored.runs;
}

store::MatchBatting matchBattingFromPlayer(const Player& batsman, const Transaction& ball)
{
    // The player must already carry his figures as of this ball; nothing is added up here. Only
    // the names, the sides and the circumstances come from the ball.
    const PlayerInfo figures = batsman.getPlayerInfo(ball.innings);
    store::MatchBatting row{
        .matchId = ball.matchId,
        .teamId = ball.battingTeam,
        .batsmanTeamName = ball.battingTeamName,
        .batsmanID = batsman.id,
        .BatsmanName = batsman.name,
        .battingOrderNo = figures.orderNo,
        .runsScored = figures.totalRuns,
        .ballfaced = figures.ballsFaced,
        .strikeRate = figures.battingStrikeRate(),
        .dismissalType = figures.out.id,
        .dismissal = figures.out.outType,
        .teamAgainstName = ball.fieldingTeamName,
        .bowlerID = ball.bowler.id,
        .bowlerName = ball.bowler.name,
        .batsmanInTime = figures.duration.inTime,
        .batsmanOutTime = figures.duration.outTime,
        .duration = figures.duration.totalDuration,
        .innings = ball.innings,
        .lastUpdate = platform::now(),
    };
    row.bowlingEnd = row.umpireName = row.umpireEnd = row.thirdUmpireName = row.remarks = noText;
    writeTally(figures.battingRunType, row);

    // A retirement is no fielder's doing, so one named on the ball is not entered for it.
    if (!ball.fielders.isEmpty() && !figures.out.isRetirement()) {
        row.fielderID = ball.fielders.first().id;
        row.fielderName = ball.fielders.first().name;
    }
    // The moment is read off the ball, so it has to be the one he went on, with his wicket already
    // in the score. Out at 12.3 with the side on 85 for 4, he gets over 12.3, team score 85 and
    // wicket number 4. For a batsman who is not out these columns keep their defaults.
    if (!figures.out.isNotOut()) {
        row.dismissedOnOver = ball.score.overs;
        row.dismissedOnBallID = ball.id;
        row.teamScore = ball.score.runs;
        row.wicketNumber = ball.score.wickets;
    }
    return row;
}

store::MatchBowling matchBowlingFromPlayer(const Player& bowler, const Transaction& ball)
{
    const PlayerInfo figures = bowler.getPlayerInfo(ball.innings);
    // The economy rate is worked out from the figures at the time of writing, so the row must be
    // written again whenever they change.
    store::MatchBowling row{
        .matchId = ball.matchId,
        .bowlingTeamID = ball.fieldingTeam,
        .bowlingTeamName = ball.fieldingTeamName,
        .bowlerID = bowler.id,
        .bowlerName = bowler.name,
        .oversBowled = figures.oversBowled,
        .runsConceded = figures.totalRunsGiven,
        .ballsBowled = figures.ballsBowled,
        .maidens = figures.maidens,
        .wickets = figures.wickets,
        .wides = figures.wides,
        .noBalls = figures.noBalls,
        .economyRate = figures.econ(),
        .innings = ball.innings,
        .lastUpdate = platform::now(),
    };
    writeTally(figures.bowlingRunType, row);
    return row;
}

void matchBattingToPlayer(const store::MatchBatting& row, PlayerInfo& figures)
{
    // The strike rate and the wording of the dismissal are not read back: the first is worked out
    // from the figures, the second follows from the dismissal's id. The runs on the latest ball
    // are left untouched, as a card row knows only totals.
    figures.orderNo = row.battingOrderNo;
    figures.totalRuns = row.runsScored;
    figures.ballsFaced = row.ballfaced;
    figures.out = Out::withId(row.dismissalType);
    figures.duration = {row.batsmanInTime, row.batsmanOutTime, row.duration};
    figures.battingRunType = readTally(row);
}

void matchBowlingToPlayer(const store::MatchBowling& row, PlayerInfo& figures)
{
    // These are totals for the innings. The runs given on a single ball stay as they were, and the
    // economy rate is left to econ().
    figures.totalRunsGiven = row.runsConceded;
    figures.ballsBowled = row.ballsBowled;
    figures.oversBowled = row.oversBowled;
    figures.wickets = row.wickets;
    figures.maidens = row.maidens;
    figures.wides = row.wides;
    figures.noBalls = row.noBalls;
    figures.bowlingRunType = readTally(row);
}

} // namespace scoring
