/*
 * Looks up the live delivery afresh on each call, so an answer holds just for the state at that
 * moment.
 */
#include "ui/scoring/pad/BallInPlay.h"

namespace ui {

const delivery::Transaction& ballInPlay()
{
    static const delivery::Transaction none;
    // With no current delivery the shared empty one is returned, never null.
    const auto& ball = scoring::liveState().currentTrans;
    return ball ? *ball : none;
}

bool ballCarriesDismissal()
{
    const delivery::Transaction& ball = ballInPlay();
    return !ball.strikerInfo().out.isNotOut() || !ball.nonStrikerInfo().out.isNotOut();
}

bool hasBothBatsmen()
{
    return ballInPlay().striker.id != 0 && ballInPlay().nonStriker.id != 0;
}

bool isLimitedOvers()
{
    return scoring::liveState().matchFixture.isLimitedOvers();
}

} // namespace ui
