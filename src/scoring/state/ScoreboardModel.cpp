/*
 * Swaps the live scoring state as a whole and guards access to the current delivery.
 */
#include "scoring/state/ScoreboardModel.h"

#include "platform/Error.h"

#include <QMetaMethod>

#include <utility>

namespace scoring {

void ScoreboardModel::reset()
{
    ScoreboardState next;
    // Both deliveries are emptied explicitly, so liveDelivery() throws until a match sets one
    // again.
    next.currentTrans = next.modifyTrans = std::nullopt;
    next.zorMatch = _state.zorMatch;
    next.penaltyTeam = _state.penaltyTeam;
    next.objMatchInterruption = _state.objMatchInterruption;
    next.battingCardXML = _state.battingCardXML;
    assign(std::move(next));
}

bool ScoreboardModel::hasObservers() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ScoreboardModel::changed));
}

// The new state is in place before the signal goes out: observers receive the old one and read the
// new through state().
void ScoreboardModel::assign(ScoreboardState next)
{
    // Each screen redraws on a change, so one that changes nothing must not be heard.
    if (next != _state)
        emit changed(std::exchange(_state, std::move(next)));
}

// The reference points into the live state, so do not hold it across an update.
const delivery::Transaction& liveDelivery()
{
    const auto& ball = liveState().currentTrans;
    if (!ball)
        throw platform::Error(QStringLiteral("No match is open."));
    return *ball;
}

} // namespace scoring
