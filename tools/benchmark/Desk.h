#pragma once

#include "replay/CommandHands.h"
#include "store/Connection.h"

#include <QTemporaryDir>

#include <optional>

namespace bench {

/// A database of its own, in the working folder, and a scorer for it. Several desks take turns at
/// the process's one connection and live state, so that both sides of a ratio see the same machine.
class Desk {
public:
    /// Starts with that many twenty-over matches already in the file.
    explicit Desk(int matchesStored = 0);
    ~Desk();
    Q_DISABLE_COPY_MOVE(Desk)

    [[nodiscard]] QString path() const { return _folder.filePath(QStringLiteral("tallyo.db")); }

    /// Makes this the desk at which the process works.
    replay::CommandHands& sit();

    /// Closes the file, for another program to open it. The desk is of no more use.
    void leave();

    void startMultiDay();

    /// Fills in the next ball of an ordinary day's play, with or without its wickets, and ends an
    /// innings in which the side is all out.
    void enterBall(bool withWickets = true);
    void sendBall();

    /// The least that can be done to the file: one row, committed.
    void commitOneRow();

private:
    QTemporaryDir _folder{QStringLiteral("bench-XXXXXX")};
    std::shared_ptr<store::Connection> _connection;
    std::optional<replay::CommandHands> _hands{std::in_place};
    scoring::ScoreboardState _state;
    int _balls = 0;
};

} // namespace bench
