#pragma once

#include "replay/CommandHands.h"
#include "support/ApplicationTest.h"
#include "support/Scorebook.h"

namespace ui {

/// The base of a test that scores a match without the screens, and then looks at it on them.
class StoredMatchTest : public support::ApplicationTest {
protected:
    void start(const QString& version = support::limitedOvers)
    {
        hands.setUp(support::sidesAAndB(version));
    }

    void play(const QString& balls) { support::play(hands, balls); }

    /// Opens the match from the home screen, and taps a button of the field view.
    void visit(const QString& button)
    {
        restart();
        scorer->tap(scorer->row("recentMatches", 0));
        scorer->tap("openBtn");
        scorer->tap(button);
    }

    replay::CommandHands hands;
};

} // namespace ui
