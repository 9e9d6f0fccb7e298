#pragma once

#include <QSqlError>
#include <QString>

#include <chrono>
#include <mutex>
#include <thread>
#include <variant>

class QSqlDatabase;
struct sqlite3;

namespace store {

class Soundness;

/// How long a statement waits for a file that another program holds, before it fails.
constexpr std::chrono::milliseconds heldFileWait{5000};

/// The SQLite connection beneath one of Qt's.
[[nodiscard]] sqlite3* handleOf(const QSqlDatabase& database);

/// SQLite's own check of a file, which reads every page and compares every index with its table,
/// on a connection and a thread of its own: with many matches stored it takes longer than all the
/// rest of start-up. It only reads, and tells the file's soundness what it finds.
class FileCheck {
public:
    /// Starts the check.
    FileCheck(const QString& path, Soundness& soundness);
    /// Stops the check if it is still running, so that it tells nothing.
    ~FileCheck();
    Q_DISABLE_COPY_MOVE(FileCheck)

private:
    void check(const QString& path);
    /// Whether the file is sound, or the error that kept the check from finishing.
    using Findings = std::variant<bool, QSqlError>;
    Findings findingsOf(QSqlDatabase& database);
    static int waitWhileHeld(void* check, int times);

    Soundness& _soundness;
    std::mutex _mutex;
    bool _stopping = false;
    sqlite3* _running = nullptr; ///< the check's connection while it may be interrupted
    std::thread _thread;         ///< last, for it starts at once
};

} // namespace store
