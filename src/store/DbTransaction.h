#pragma once

#include "store/SQLConnectionManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace store {

/// Makes everything written during its life happen wholly or not at all: unless commit() succeeds,
/// leaving the scope takes it all back. One made inside another becomes part of it.
class DbTransaction {
public:
    /// A reading transaction takes no write lock, so it works on a file that cannot be written.
    enum class Purpose { Writing, Reading };
    using Action = std::function<void()>;

    explicit DbTransaction(
        Purpose purpose = Purpose::Writing,
        std::shared_ptr<Connection> connection = SQLConnectionManager::getConnection());
    ~DbTransaction();
    Q_DISABLE_COPY_MOVE(DbTransaction)

    void commit();

    /// Runs the action if this transaction, or one around it, is taken back. It must not throw.
    void onRollback(Action action);

    /// Runs the action once all that is being written is in the file: at once outside a
    /// transaction, and never if the transaction is taken back. It must not throw.
    static void afterCommit(Action action);

private:
    void rollback() noexcept;

    std::shared_ptr<Connection> _connection;
    DbTransaction* _outer;
    std::vector<Action> _onRollback;
    std::vector<Action> _afterCommit;
    bool _committed = false;
};

} // namespace store
