#pragma once

#include "replay/Hands.h"
#include "scoring/control/ScoreBoardController.h"
#include "scoring/state/ScoreboardModel.h"

namespace replay {

/// Hands that need no screen: they fill the live scoring state as the screens do, and send each
/// command through the router.
class CommandHands : public Hands {
public:
    void setUp(const MatchSetup& setup) override;
    void reopen() override;
    void ball(const Ball& ball) override;
    void bowler(const QString& name) override { changeBowler(name, false); }
    void overWasBy(const QString& name) override { changeBowler(name, true); }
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
    void endMatch(const QString& /*winner*/, const QString& /*player*/) override {}

    /// Opens a stored match, as the home screen does.
    void open(int matchId, const QString& versionName);

    /// Fills the delivery in, without sending it.
    void enter(const Ball& ball) const;

    void send(const QString& mode, const QVariant& data = {});

    /// The player of that name in a side of the open match.
    [[nodiscard]] delivery::Player player(int side, const QString& name) const;

private:
    void changeBowler(const QString& name, bool forWholeOver);

    scoring::ScoreBoardController _router;
    int _matchId = 0;
    QString _versionName;
};

} // namespace replay
