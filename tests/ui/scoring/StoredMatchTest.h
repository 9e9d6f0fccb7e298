#pragma once

#include "replay/CommandHands.h"
#include "support/ApplicationTest.h"
#include "ui/kit/events/ScoreCardEvent.h"
#include "ui/scoring/ScoreMasterView.h"

namespace ui {

/// The base of a test that scores a match without the screens, and then looks at it on them.
/// Riverside (R1 to R11) bat first against Hill End (H1 to H11); H11 and H10 open the bowling.
class StoredMatchTest : public support::ApplicationTest {
protected:
    void start(const QString& version = store::MatchFixture::MATCH_VERSION_SHORT)
    {
        hands.emplace();
        hands->setUp({version, 20, {side("Riverside"), side("Hill End")}, "Riverside", "Bat"});
    }

    void play(std::initializer_list<replay::Ball> balls)
    {
        for (const replay::Ball& ball : balls)
            hands->ball(ball);
    }

    /// Opens the match from the home screen, and taps a button of the field view.
    void visit(const QString& button)
    {
        hands.reset();
        restart();
        scorer->tap(scorer->row("recentMatches", 0));
        scorer->tap("openBtn");
        platform::dispatchEvent(
            active<ScoreMasterView>(),
            ScoreCardEvent::request(button == "Scorecard"
                                        ? ScoreCardEvent::MODE_SHOW_SCORECARD_MAIN
                                        : ScoreCardEvent::MODE_SHOW_EDIT_SCOREBOARD));
    }

    std::optional<replay::CommandHands> hands;

private:
    static replay::Side side(const QString& name)
    {
        replay::Side side{name};
        for (int number = 1; number <= 11; ++number)
            side.players.append(name.front() + QString::number(number));
        return side;
    }
};

} // namespace ui
