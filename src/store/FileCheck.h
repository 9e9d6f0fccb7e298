#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class QSqlError;

namespace store {

/// Whether SQLite's error says that the file is damaged.
[[nodiscard]] bool isDamage(const QSqlError& error);

/// SQLite's own check of a file: it reads every page and compares every index with its table, on a
/// connection and a thread of its own. With many matches stored it takes longer than all the rest
/// of start-up. It only reads.
class FileCheck : public QObject {
    Q_OBJECT

public:
    explicit FileCheck(const QString& path);
    /// Waits for the check to end.
    ~FileCheck() override;
    Q_DISABLE_COPY_MOVE(FileCheck)

    /// Whether the check has answered.
    [[nodiscard]] bool isDone() const;

    /// Waits for the check, and answers whether it found the file sound. A check that could not be
    /// made, because another program kept the file busy, found nothing.
    [[nodiscard]] bool isSound();

    /// Has the action run once by the event loop of the context's thread, should the check find
    /// damage while the context and the check are still there.
    void onDamage(QObject* context, std::function<void()> action);

signals:
    void damageFound();

private:
    mutable std::mutex _mutex;
    std::condition_variable _answered;
    std::optional<bool> _sound;
    std::thread _thread; ///< last, for it starts at once
};

} // namespace store
