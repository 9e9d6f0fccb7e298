/*
 * Applies a delivery to the score and the players' figures, and takes it back. process settles the
 * runs first, hands the ball to extras, penalty and players, and then adds totalRuns to the score.
 * undo subtracts that same totalRuns, so the ball must still carry it, and ends by putting back
 * the runs of the ball before.
 */
#include "delivery/TransactionProcessor.h"

#include "delivery/Transaction.h"

namespace delivery {
namespace {

/// Runs entered on a ball that bowled, trapped or caught the striker count for nobody.
void dropRunsThatCannotCount(Transaction& ball)
{
    const Out out = ball.strikerInfo().out;
    if (out.standsOn(ball) && !out.canProcessPlayerRuns()) {
        // Both go to zero, since process() next subtracts the short runs and would otherwise end
        // below zero.
        ball.runs = ball.shortRuns = 0;
        ball.shotType = RunType::RUNTYPE_OTHERS;
    }
}

void restoreLastBallRuns(Transaction& ball, const Transaction& previous)
{
    for (Player* batsman : ball.batsmen()) {
        // Matched by id, not by end, as the batsmen may have swapped since the previous ball.
        if (const Player* before = previous.findBatsman(batsman->id)) {
            const int runs = before->getPlayerInfo(previous.innings).runs;
            batsman->editPlayerInfo(ball.innings, [runs](PlayerInfo& own) { own.runs = runs; });
        }
    }
    if (ball.bowler.id == previous.bowler.id) {
        ball.editBowlerInfo(
            [&previous](PlayerInfo& own) { own.runsGiven = previous.bowlerInfo().runsGiven; });
    }
}

} // namespace

void TransactionProcessor::process(Transaction& ball, const Transaction& /*previous*/)
{
    ++ball.ballNo;
    dropRunsThatCannotCount(ball);
    ball.runs -= ball.shortRuns;
    ball.totalRuns = ball.runs;

    for (IExtra& extra : ball.extras)
        extra.process(ball);
    if (ball.penalty.id > 0)
        ball.penalty.process(ball);

    ball.striker.processBattingInfo(ball);
    ball.nonStriker.processOut(ball);
    ball.bowler.processBowlingInfo(ball);

    // A wide or no-ball raises ballNo but not the over number, so 2.3 stays 2.3.
    if (ball.isFairDelivery())
        ball.incOver();
    ball.score.runs += ball.totalRuns;
    ball.ballPitched.processSector(QPoint(ball.ballPitched.x, ball.ballPitched.y));
}

void TransactionProcessor::undo(Transaction& ball, const Transaction& previous)
{
    --ball.ballNo;
    ball.score.runs -= ball.totalRuns;

    for (IExtra& extra : ball.extras)
        extra.undo(ball);
    if (ball.penalty.id > 0)
        ball.penalty.undo(ball);

    ball.striker.undoBattingInfo(ball);
    ball.nonStriker.undoOut(ball);
    ball.bowler.undoBowlingInfo(ball);

    // Cleared only after the score has been reduced by it; any earlier, nothing would be
    // subtracted.
    ball.totalRuns = 0;
    if (ball.isFairDelivery())
        ball.decOver();
    if (previous.ballNo != 0)
        restoreLastBallRuns(ball, previous);
}

} // namespace delivery
