/*
 * Answers questions about the ball being entered, reading the live delivery afresh at each call.
 */
#include "ui/scoring/live/BallInPlay.h"

using scoring::liveDelivery;

namespace ui {

bool ballCarriesDismissal()
{
    const delivery::Transaction& ball = liveDelivery();
    return !ball.strikerInfo().out.isNotOut() || !ball.nonStrikerInfo().out.isNotOut();
}

bool hasBothBatsmen()
{
    // An id of 0 counts as no batsman.
    return liveDelivery().striker.id != 0 && liveDelivery().nonStriker.id != 0;
}

} // namespace ui
