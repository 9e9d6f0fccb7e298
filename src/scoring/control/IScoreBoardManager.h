#pragma once

#include "delivery/TransactionEngine.h"
#include "scoring/ledger/Failure.h"
#include "scoring/ledger/TransactionManager.h"
#include "scoring/state/PlayerChange.h"
#include "scoring/state/ScoreboardModel.h"
#include "store/match/BallByBall.h"

#include <memory>

namespace scoring {

/// Carries out the scoring commands on the open match, as far as they are the same in both variants
/// of the game. Each takes its input from the live scoring state, has the engine do the work, and
/// puts the results back; one that fails leaves the file, the engine and that state as they were.
/// A base class with the shared work in it, not an interface, for all its name.
class IScoreBoardManager {
public:
    virtual ~IScoreBoardManager() = default;
    Q_DISABLE_COPY_MOVE(IScoreBoardManager)

    /// Opens the match that the live state's fixture names. It comes before any other operation.
    void initMatch();

    void processTransaction();
    void processOverEnd();
    void processAddball();
    void processUndo();
    void processReplaceBowler();
    void processReplaceBatsman();
    void processUpdateBatsman();
    void changeStriker();
    void processRetOuts();
    void processPenalty();
    void getUpcomingBatsman();
    void endInnings();
    void checkBatsmanUpdateReplace();
    void updateTransactionCascade();
    void updateMatchInterruption();
    void removeMatchInterruption(int id);
    void replaceEditPlayer(const PlayerChange& change);

    // These belong to multi-day cricket.
    virtual void resetUpcomingBowler() {}
    virtual void nextInnings() {}
    virtual void followOn() {}

protected:
    using Command = std::function<void(ScoreboardState&)>;

    IScoreBoardManager(QString versionName, QString engineName);

    /// Runs the command on a copy of the live state, in one database transaction. The copy goes
    /// live only when that has been committed.
    void run(const Command& command);

    /// Puts a new template into the state, and reloads everything that goes with it.
    void show(ScoreboardState& state, const delivery::Transaction& next) const;

    /// The innings whose extras are shown, counted from the first.
    [[nodiscard]] virtual int inningsWithTotals(const delivery::Match& match) const = 0;
    virtual void loadTarget(ScoreboardState& /*state*/) const {}

    [[nodiscard]] delivery::TransactionEngine& engine() const { return *_engine; }
    [[nodiscard]] const TransactionManager& transManager() const { return _transManager; }

private:
    /// The same; a failure to begin or to commit is worded like a failure of the work between.
    void run(Failure failure, const Command& command);

    void loadPlayers(ScoreboardState& state) const;
    void loadLabels(ScoreboardState& state, const delivery::Transaction& next) const;

    QString _versionName;
    QString _engineName;
    std::unique_ptr<delivery::TransactionEngine> _engine;
    TransactionManager _transManager;
    store::BallByBallManager _balls;
};

} // namespace scoring
