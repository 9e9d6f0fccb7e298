/*
 * Sends a card's request as an event, under a guard that reports whether the handling finished.
 */
#include "ui/kit/cards/ActionCard.h"

#include "ui/kit/stage/Guard.h"

namespace ui {

bool ActionCard::request(const QString& mode, const QVariant& data, bool bubbles)
{
    return guarded([&] {
        platform::dispatchEvent(
            this, ScoreWidgetEvent(ScoreWidgetEvent::EVENT_SCORE_CARD_EVENT, mode, data, bubbles));
    });
}

} // namespace ui
