#include "ui/scoring/dialogs/PenalityPopup.h"

#include "scoring/state/ScoreboardModel.h"

namespace ui {

void PenalityPopup::opening()
{
    _sides.offer(scoring::liveDelivery());
}

void PenalityPopup::updatePenalty()
{
    if (_ballBowled) {
        scoring::ScoreboardModel::getInstance().updateDelivery(
            [](delivery::Transaction& ball) { ball.penalty = scoring::liveState().penaltyMaster; });
        answer({Answer::CLOSED});
    } else if (const auto side = _sides.selected()) {
        answer({Answer::DO_PROCESS, side->id});
    }
}

void PenalityPopup::cancel()
{
    answer({Answer::CLOSED});
}

} // namespace ui
