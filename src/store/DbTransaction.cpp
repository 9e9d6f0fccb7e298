/*
 * Nests transactions on one connection: the outermost is a real SQLite transaction, those inside
 * it are savepoints, and each points to the one around it. Committing an inner one hands its
 * actions outward, so the outer outcome decides which of them run. Scopes must therefore end
 * innermost first.
 */
#include "store/DbTransaction.h"

#include "store/DatabaseError.h"

#include <algorithm>
#include <iterator>

namespace store {

using namespace Qt::StringLiterals;

DbTransaction::DbTransaction(Purpose purpose, std::shared_ptr<Connection> connection)
    : _connection(std::move(connection)), _outer(requireOpen(_connection)._innermostTransaction)
{
    // Savepoints can share a name, for SQLite takes the most recent match.
    if (_outer)
        _connection->execute(u"SAVEPOINT nested"_s);
    else
        _connection->execute(purpose == Purpose::Writing ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s);
    // Set only once the statement has succeeded: a constructor that throws gets no destructor call
    // to reset the pointer.
    _connection->_innermostTransaction = this;
}

DbTransaction::~DbTransaction()
{
    if (!_committed)
        rollback();
}

void DbTransaction::commit()
{
    // If this throws, _committed stays false and the destructor rolls back.
    _connection->execute(_outer ? u"RELEASE nested"_s : u"COMMIT"_s);
    _connection->_innermostTransaction = _outer;
    _committed = true;

    if (_outer) {
        std::ranges::move(_onRollback, std::back_inserter(_outer->_onRollback));
        std::ranges::move(_afterCommit, std::back_inserter(_outer->_afterCommit));
        return;
    }
    for (const Action& action : _afterCommit)
        action();
}

void DbTransaction::rollback() noexcept
{
    _connection->_innermostTransaction = _outer;
    try {
        _connection->takeBack(_outer ? u"ROLLBACK TO nested"_s : u"ROLLBACK"_s);
        // ROLLBACK TO undoes the changes but leaves the savepoint open.
        if (_outer)
            _connection->takeBack(u"RELEASE nested"_s);
    } catch (const DatabaseError&) {
        // After some failures, a full disk among them, SQLite has already rolled back by itself.
    }
    // Newest first, so each undo finds the state its action left.
    std::for_each(_onRollback.crbegin(), _onRollback.crend(), [](const Action& undo) { undo(); });
}

void DbTransaction::onRollback(Action action)
{
    _onRollback.push_back(std::move(action));
}

void DbTransaction::afterCommit(Action action)
{
    const auto connection = SQLConnectionManager::getConnection();
    if (DbTransaction* open = connection ? connection->_innermostTransaction : nullptr)
        open->_afterCommit.push_back(std::move(action));
    else
        action();
}

} // namespace store
