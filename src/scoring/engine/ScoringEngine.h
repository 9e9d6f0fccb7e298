#pragma once

#include "delivery/TransactionEngine.h"
#include "scoring/engine/Lineup.h"
#include "scoring/ledger/Failure.h"
#include "scoring/ledger/TransactionManager.h"
#include "scoring/publishing/XMLEngine.h"

#include <QMap>

namespace scoring {

/// Scoring, as far as it is the same in both variants of the game.
///
/// A ball is applied to the match in memory and stored, at a cost that does not grow with the
/// innings. Every other change is made to the stored rows, and the match is then read back from
/// them. An innings without a ball, the innings being played and the Lineup's choices are on no
/// ball's row, so each innings has a row of its own for them. An open match is always what
/// reopening it gives.
class ScoringEngine : public delivery::TransactionEngine {
public:
    using Transaction = delivery::Transaction;

    [[nodiscard]] delivery::Match match() const override { return _state.match; }
    [[nodiscard]] Transaction initialTransaction() const override { return futureTrans(); }
    [[nodiscard]] Transaction getCurrentTransaction() const final;
    [[nodiscard]] QList<delivery::Player> upcommingBatsmen() const override;

    Transaction process(const Transaction& entered) override;
    Transaction undo() override;
    Transaction addBall() override;
    Transaction endOver() override;
    Transaction changeInnings(int inningsNo) override;
    Transaction endInnings() override;
    delivery::EditTransactionResult editTransaction(const Transaction& edit) override;
    Transaction addPenalty(const delivery::Penalty& penalty, int teamId) override;
    void saveMatchInterruption(delivery::MatchInterruption& interruption) override;
    void removeMatchInterruption(int id) override;

    Transaction replaceBowler(int playerId) override;
    Transaction updateBowler(int playerId) override;
    Transaction replaceBatsmen(int outId, int inId) override;
    void changeStrike() override;
    Transaction updateBatsmen(int outId, int inId) override;
    Transaction retiredOut(const Transaction& entered) override;
    Transaction updatePlayerName(int playerId, const QString& name) override;
    Transaction replacePlayer(int personId, int playerId, int battingOrder,
                              const QString& battingStyle, const QString& bowlingStyle,
                              bool isSubstitute) override;
    void addPlayer(int teamId, const QString& name, const QString& battingStyle,
                   const QString& bowlingStyle, bool isSubstitute) override;

    void enableXML(bool enable) override { _xmlEngine.enable(enable); }

protected:
    explicit ScoringEngine(int matchId);

    [[nodiscard]] virtual bool hasFreeHits() const = 0;

    /// Up to when the minutes are counted that are stored with the ball after that one.
    [[nodiscard]] virtual QDateTime minutesCountedTo(const Transaction& previous) const = 0;

    /// Runs the steps as one database transaction, which stores the choices that they made too. If
    /// that, or one around it, is taken back, so is everything that they did to the engine.
    void atomically(const std::function<void()>& steps) { atomically(std::nullopt, steps); }

    /// The same; a failure to store the choices is worded like a failure of that work.
    void atomically(std::optional<Failure> failure, const std::function<void()>& steps);

    /// Opens a further innings for that side.
    void openInnings(int battingTeamId);

    /// The template of the next ball.
    [[nodiscard]] Transaction futureTrans() const;

    [[nodiscard]] XMLEngine& xmlEngine() { return _xmlEngine; }

private:
    struct State {
        delivery::Match match;
        QMap<int, Lineup> lineups;             ///< by innings
        QMap<int, store::MatchInnings> stored; ///< as the file has them, by innings
        int runsInOver = 0;
        int fairDeliveriesInOver = 0;
    };

    /// Makes a change atomically, reads the match back, and publishes and returns the template.
    Transaction amend(const std::function<void()>& change) { return amend(std::nullopt, change); }
    Transaction amend(std::optional<Failure> failure, const std::function<void()>& change);

    void resume(int matchId);
    void storeChoices();
    void load();
    void loadOverDetails();
    void reload();
    void settle();

    [[nodiscard]] Transaction prepareForProcessing(const Transaction& entered) const;
    void updateOverDetails(Transaction& ball);
    void makeCurrent(const Transaction& stored);
    void requireAtCrease(int playerId) const;
    void publish(const Transaction& ball);

    [[nodiscard]] Lineup& lineup() { return _state.lineups[_state.match.currentInningsNo]; }
    [[nodiscard]] Lineup lineup() const { return _state.lineups[_state.match.currentInningsNo]; }

    TransactionManager _transManager;
    XMLEngine _xmlEngine{_transManager};
    State _state;
};

} // namespace scoring
