#include "ui/kit/cards/ActionCard.h"

#include "ui/kit/stage/Guard.h"

namespace ui {

void ActionCard::request(const QString& mode, const QVariant& data, bool bubbles)
{
    guarded([&] {
        platform::dispatchEvent(
            this, ScoreWidgetEvent(ScoreWidgetEvent::EVENT_SCORE_CARD_EVENT, mode, data, bubbles));
    });
}

} // namespace ui
