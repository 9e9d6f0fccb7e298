#pragma once

#include "driver/TouchDriver.h"
#include "replay/Hands.h"

namespace driver {

/// The field view as a scorer works it. Each action starts and ends with no dialog open, and
/// throws when the screen refuses it or cannot take it.
class ScoringScreen {
public:
    explicit ScoringScreen(TouchDriver& scorer) : _scorer(scorer) {}

    // What the cards read.
    [[nodiscard]] QString score() { return figure(QStringLiteral("runcard")); }
    [[nodiscard]] QString overs() { return figure(QStringLiteral("overcard")); }
    [[nodiscard]] QString figure(const QString& card);
    [[nodiscard]] QString batsman(replay::End end);
    [[nodiscard]] QString bowler();

    /// The object names of the toggles that are lit.
    [[nodiscard]] QStringList litToggles();

    void ball(const replay::Ball& ball);
    void retire(const replay::Departure& retirement);

    /// Awards a penalty without a ball.
    void penalty(const QString& team);

    /// Names the bowler of an over that has not begun, unless he is named already.
    void nextBowler(const QString& name);
    void overWasBy(const QString& name);

    void changeBatsman(replay::End end, const QString& name);

    /// Changes each batsman at the crease who is not one of the two for the one who is missing.
    void batsmen(const QStringList& names);
    void strike(const QString& name);

    void undo();
    void addBall();
    void endOver();

    /// Opens the next innings. After the second of a limited-overs match it leaves the end-of-match
    /// dialog open, for endMatch().
    void endInnings();
    void followOn();
    void endMatch(const QString& winner, const QString& player);

private:
    void enterExtras(const replay::Ball& ball);
    void enterDismissal(const replay::Departure& out, const QString& fielder);
    void enterRuns(const replay::Ball& ball);
    void chooseBatsman(replay::End end);
    void chooseBowler(const QString& name, const QString& button);
    void answer(bool yes);
    void requireNoDialog();

    TouchDriver& _scorer;
};

} // namespace driver
