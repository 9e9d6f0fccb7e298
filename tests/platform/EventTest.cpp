/*
 * Checks that dispatchEvent carries an event from an object to its parents when it bubbles, that a
 * listener can halt it on the way, and that a listener's exception reaches the sender. The three
 * objects of the fixture note themselves in one shared list, in the order of hearing.
 */
#include "platform/Event.h"

#include "platform/Error.h"
#include "support/Printers.h"

namespace platform {
namespace {

/// A button on a card on a screen, each noting the taps that it hears.
class Events : public testing::Test {
protected:
    Events()
    {
        for (QObject* control : {&screen, card, button})
            addEventListener(control, "tap", [this, control](Event&) { heard.append(control); });
    }

    QObject screen;
    QObject* card = new QObject(&screen);
    QObject* button = new QObject(card);
    QObjectList heard;
};

TEST_F(Events, TravelUpOnlyWhenTheyBubble)
{
    dispatchEvent(button, Event("tap"));
    dispatchEvent(button, Event("swipe", true));
    EXPECT_EQ(heard, QObjectList{button});

    // The list still holds the button from the first tap; this one adds the card and the screen.
    dispatchEvent(card, Event("tap", true));
    EXPECT_EQ(heard, (QObjectList{button, card, &screen}));
}

TEST_F(Events, GoNoFurtherOnceStopped)
{
    addEventListener(card, "tap", [](Event& event) { event.stopPropagation(); });
    dispatchEvent(button, Event("tap", true));
    EXPECT_EQ(heard, (QObjectList{button, card}));
}

TEST_F(Events, CarryAListenersErrorBackToTheSender)
{
    addEventListener(&screen, "tap", [](Event&) { throw Error("no"); });
    EXPECT_THROW(dispatchEvent(button, Event("tap", true)), Error);
}

} // namespace
} // namespace platform
