#pragma once

#include "driver/ScoringScreen.h"
#include "driver/WarningLog.h"
#include "replay/Hands.h"
#include "ui/shell/application/MainWindow.h"

namespace replay {

/// Hands that start the real application, and do everything by touch and keys on what it shows.
/// An action fails when the screen refuses it, reports an error, or makes Qt warn.
class TapHands : public Hands {
public:
    explicit TapHands(const QString& database);

    void setUp(const MatchSetup& setup) override;
    void reopen() override;
    void ball(const Ball& ball) override;
    void bowler(const QString& name) override;
    void overWasBy(const QString& name) override;
    void batsmen(const QStringList& names) override;
    void strike(const QString& name) override;
    void retire(const Departure& retirement) override;
    void penalty(const QString& team) override;
    void undo() override;
    void addBall() override;
    void endOver() override;
    void endInnings() override;
    void followOn() override;
    void correct(const Correction& correction) override;
    void endMatch(const QString& winner, const QString& player) override;

private:
    void act(const std::function<void()>& taps);
    void actAwayFromField(const std::function<void()>& taps);
    void requireNoWarning();

    driver::WarningLog _warnings;
    ui::MainWindow _window;
    driver::TouchDriver _scorer{_window};
    driver::ScoringScreen _field{_scorer};
};

} // namespace replay
