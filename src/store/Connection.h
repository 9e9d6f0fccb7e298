#pragma once

#include "store/Row.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <unordered_map>

class QSqlError;

namespace platform {
class FileLock;
}

namespace store {

class DbTransaction;
class FileCheck;
class JournalCopy;
class Soundness;

/// An open SQLite file. Every failure that Qt Sql reports is thrown as a DatabaseError. From the
/// first statement that finds the file damaged on, every statement throws DamagedFile, as if the
/// check at start had found it so. What a file needs of its settings is written into it before the
/// first write, once it may be written into.
///
/// Values are bound to the `?` of a statement in order. A statement is prepared once and reused;
/// no result is ever kept.
///
/// While it is open no other program of ours opens the file, and all connections to it in the
/// process share that claim. Programs that only read it, a backup among them, still can.
class Connection {
public:
    /// Opens the file, creating it if need be. Throws FileInUse while another program of ours has
    /// it open, and touches nothing.
    explicit Connection(const QString& path);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    /// Has SQLite check every page and every index of the file on a thread of its own, for with
    /// many matches stored that takes longer than the rest of start-up. Until the check has found
    /// the file sound, the connection reads, but begins no transaction and writes nothing. Once it
    /// has, copies kept of the file and of a journal that lay beside it are removed.
    void checkAlongside();

    /// Waits for the check, if there is one. Throws DamagedFile if the file is damaged, FileHeld if
    /// another program kept the check from reading it, and DatabaseError if the check failed
    /// otherwise.
    void awaitCheck();

    /// Has the action run by the event loop of the context's thread, should trouble keep the file
    /// from being written into: damage, found by the check or by a statement, or a check that could
    /// not finish. At once if it has already; awaitCheck() then says which.
    void onTrouble(QObject* context, std::function<void()> action);

    /// Whether the file is known to be damaged, by the check or by a statement. Does not wait.
    [[nodiscard]] bool isDamaged() const;

    /// Runs a statement that reads: it is not held back by the check.
    void select(const QString& sql, const QVariantList& values,
                const std::function<void(const Row&)>& onRow);

    /// Returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& values = {});

    /// Returns the id of the new row.
    int insert(const QString& sql, const QVariantList& values = {});

private:
    friend class DbTransaction;
    struct OpenConnections;
    struct Statement;

    enum class Access { Reading, Writing, TakingBack };

    Statement& run(const QString& sql, const QVariantList& values, Access access);
    void admit(Access access);
    [[noreturn]] void fail(const QSqlError& error);
    void takeBack(const QString& sql);
    void settle();
    void open();
    void close();

    std::shared_ptr<const platform::FileLock> _lock; ///< first, to be let go of last
    std::shared_ptr<const JournalCopy> _journalCopy; ///< made before SQLite sees the journal
    QString _name;
    QString _path;
    bool _openedReadOnly = false;
    bool _readAsDatabase = false;
    bool _settled = false;
    std::unordered_map<QString, std::unique_ptr<Statement>> _statements;
    DbTransaction* _innermostTransaction = nullptr;
    std::unique_ptr<Soundness> _soundness;
    std::unique_ptr<FileCheck> _check; ///< after the soundness that it tells
};

} // namespace store
