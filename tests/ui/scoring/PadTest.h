#pragma once

#include "driver/ScoringScreen.h"
#include "scoring/state/ScoreboardModel.h"
#include "store/match/BallByBall.h"
#include "support/ApplicationTest.h"
#include "support/Scorebook.h"

#include <gmock/gmock.h>

namespace ui {

/// The base of a test that scores by touch. Side A (a1, a2…) bat first against side B.
class PadTest : public support::ApplicationTest {
protected:
    void start(const QString& version = support::limitedOvers, int playersASide = 11)
    {
        openNewMatch(support::sidesAAndB(version, playersASide));
    }

    [[nodiscard]] driver::ScoringScreen field() const { return driver::ScoringScreen(*scorer); }

    /// Enters balls in the scorebook's shorthand.
    void play(const QString& balls) const
    {
        for (const QString& ball : balls.split(u' '))
            field().ball(support::ballOf(ball));
    }

    void tap(const QStringList& controls) const
    {
        for (const QString& control : controls)
            scorer->tap(control);
    }

    /// Reads the notice that is open, and closes it.
    [[nodiscard]] QString takeNotice() const
    {
        const QString text = scorer->texts().value(1);
        scorer->tap("ok");
        return text;
    }

    [[nodiscard]] QString thisOver() const { return scorer->texts("ballContainer").join(u' '); }

    [[nodiscard]] static store::BallByBall lastBall()
    {
        return store::BallByBallDao().getLastBallByBall(scoring::liveDelivery().matchId,
                                                        scoring::liveDelivery().innings);
    }

    /// Taps a control while nothing can be written, and closes the report of the error.
    void tapAndFail(const QString& control)
    {
        database.query("PRAGMA query_only = ON");
        scorer->tap(control);
        database.query("PRAGMA query_only = OFF");
        EXPECT_EQ(scorer->dialogTitle(), "Something went wrong");
        EXPECT_THAT(warnings.take(), testing::Not(testing::IsEmpty()));
        scorer->tap("ok");
    }
};

} // namespace ui
