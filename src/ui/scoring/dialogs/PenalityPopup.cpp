/*
 * With a ball bowled, updatePenalty() writes the live penalty into the delivery and answers
 * CLOSED; without one it answers with the id of the chosen side, and stays open while none is
 * chosen.
 */
#include "ui/scoring/dialogs/PenalityPopup.h"

#include "ui/scoring/live/BallInPlay.h"

using scoring::liveDelivery;
using scoring::liveState;

namespace ui {

void PenalityPopup::opening()
{
    _sides->offer(liveDelivery());
}

void PenalityPopup::updatePenalty()
{
    if (_ballBowled) {
        enterForBall([](delivery::Transaction& ball) { ball.penalty = liveState().penaltyMaster; });
        answer({Answer::CLOSED});
    } else if (const auto side = _sides->selected()) {
        answer({Answer::DO_PROCESS, side->id});
    }
}

void PenalityPopup::cancel()
{
    answer({Answer::CLOSED});
}

} // namespace ui
