/*
 * Turns the two links into events dispatched from this card, each inside guarded().
 */
#include "ui/kit/cards/QuickHelpCard.h"

#include "ui/kit/events/ScoreCardEvent.h"
#include "ui/kit/stage/Guard.h"

namespace ui {

void QuickHelpCard::gotoScoreCard()
{
    guarded([this] {
        // request() builds an event that bubbles and carries an empty string.
        platform::dispatchEvent(this,
                                ScoreCardEvent::request(ScoreCardEvent::MODE_SHOW_SCORECARD_MAIN));
    });
}

void QuickHelpCard::openPopup()
{
    guarded([this] { platform::dispatchEvent(this, platform::Event(EVENT_POPUP)); });
}

} // namespace ui
