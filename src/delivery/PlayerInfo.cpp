/*
 * Keeps a player's batting and bowling figures for one innings in step with the deliveries. A ball
 * without extras is counted in full here; with extras, only the dismissal and the run types are
 * handled, and the extra books the rest. The undo methods rely on values kept for the last ball
 * alone, so they need the figures as that ball left them.
 */
#include "delivery/PlayerInfo.h"

#include "delivery/Transaction.h"

namespace delivery {
namespace {

/// A bowler's overs never show a sixth ball: 2.5 and one more is 3.
double plusBalls(double overs, int more)
{
    using namespace Util;
    // Works in whole balls: 2.5 is 2 * 6 + 5 = 17, and one more makes 18, or 3 overs and 0 balls.
    // The floor of 0 keeps an undo at 0 overs from going negative.
    const int balls = std::max(0, getWhole(overs) * BALLS_PER_OVER + getFraction(overs) + more);
    return overNumber(balls / BALLS_PER_OVER, balls % BALLS_PER_OVER);
}

} // namespace

double PlayerInfo::battingStrikeRate() const
{
    return Util::rate(totalRuns, ballsFaced, 100);
}

double PlayerInfo::bowlingStrikeRate() const
{
    return Util::rate(ballsBowled, wickets);
}

double PlayerInfo::bowlingAvg() const
{
    return Util::rate(totalRunsGiven, ballsBowled);
}

double PlayerInfo::econ() const
{
    // 30 runs off 24 balls come to 7.5.
    return Util::rate(totalRunsGiven, ballsBowled, Util::BALLS_PER_OVER);
}

void PlayerInfo::processBattingInfo(Transaction& ball)
{
    processOut(ball);
    if (!ball.hasExtras()) {
        runs = ball.runs;
        totalRuns += runs;
        ++ballsFaced;
    }
    battingRunType.process(ball);
}

void PlayerInfo::undoBattingInfo(Transaction& ball)
{
    undoOut(ball);
    if (!ball.hasExtras()) {
        // Puts the runs back on the ball from the figures. undoBowlingInfo subtracts ball.runs, so
        // it relies on the ball holding the value that was processed.
        ball.runs = runs;
        totalRuns -= runs;
        --ballsFaced;
    }
    battingRunType.undo(ball);
}

void PlayerInfo::processBowlingInfo(Transaction& ball)
{
    if (!ball.hasExtras()) {
        runsGiven = ball.runs;
        totalRunsGiven += runsGiven;
        processBowlingOverInfo();
    }
    bowlingRunType.process(ball);
}

void PlayerInfo::undoBowlingInfo(Transaction& ball)
{
    if (!ball.hasExtras()) {
        totalRunsGiven -= ball.runs;
        undoBowlingOverInfo();
    }
    bowlingRunType.undo(ball);
}

void PlayerInfo::processOut(Transaction& ball)
{
    if (!out.isNotOut())
        Out::process(ball, *this);
}

void PlayerInfo::undoOut(Transaction& ball)
{
    if (!out.isNotOut())
        Out::undo(ball, *this);
}

void PlayerInfo::processBowlingOverInfo()
{
    ++ballsBowled;
    oversBowled = plusBalls(oversBowled, +1);
}

void PlayerInfo::undoBowlingOverInfo()
{
    --ballsBowled;
    oversBowled = plusBalls(oversBowled, -1);
}

} // namespace delivery
