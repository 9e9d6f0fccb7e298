#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class QSqlDatabase;
class QSqlError;
struct sqlite3;

namespace store {

/// Whether SQLite's error says that the file is damaged.
[[nodiscard]] bool isDamage(const QSqlError& error);

/// Whether SQLite's error says that the file is no database. Of a file that it has read as one
/// before, that too is damage.
[[nodiscard]] bool isNoDatabase(const QSqlError& error);

/// What is known of a file's soundness. SQLite's own check reads every page and compares every
/// index with its table, on a connection and a thread of its own: with many matches stored it takes
/// longer than all the rest of start-up. It only reads. Damage that a statement meets later, which
/// the check came too early or was unable to see, is told here as well.
class FileCheck : public QObject {
    Q_OBJECT

public:
    /// Starts the check. Should it find the file sound, the action runs on the check's thread.
    explicit FileCheck(const QString& path, std::function<void()> onSound = {});
    /// Stops the check if it is still running, so that it never answers.
    ~FileCheck() override;
    Q_DISABLE_COPY_MOVE(FileCheck)

    /// Whether the check has answered.
    [[nodiscard]] bool isDone() const;

    /// Waits for the check, and answers whether the file is sound: the check found it so, and no
    /// statement has met damage since. A check that could not be made, because another program
    /// kept the file busy, found nothing.
    [[nodiscard]] bool waitForSoundness();

    /// Tells what a statement has found: the file is damaged. Any thread may.
    void damageMet();

    /// Whether the check, or a statement, has found the file damaged. Does not wait.
    [[nodiscard]] bool hasFoundDamage() const;

    /// Has the action run once by the event loop of the context's thread, should the file be found
    /// damaged while the context and the check are still there. If it has been already, the action
    /// runs all the same.
    void onDamage(QObject* context, std::function<void()> action);

signals:
    void damageFound();

private:
    void check(const QString& path, const std::function<void()>& onSound);
    void answer(bool sound, const std::function<void()>& onSound);
    [[nodiscard]] bool findsSound(QSqlDatabase& database);
    void tellOfDamage(); ///< with the mutex held

    mutable std::mutex _mutex;
    std::condition_variable _answered;
    std::optional<bool> _sound;
    bool _damageFound = false;
    bool _stopping = false;
    sqlite3* _running = nullptr; ///< the check's connection while it may be interrupted
    std::thread _thread;         ///< last, for it starts at once
};

} // namespace store
