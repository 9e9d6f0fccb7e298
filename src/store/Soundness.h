#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

class QSqlError;

namespace store {

/// Whether a file is sound, known in this one place. SQLite's check of the file tells here what it
/// finds, and every statement the error that it meets; a connection asks here before it writes.
/// Until a check has found the file sound nothing is written, and from the first damage on nothing
/// more is. A file that is not to be checked is taken to be sound. Any thread may tell or ask.
class Soundness : public QObject {
    Q_OBJECT

public:
    explicit Soundness(QString path) : _path(std::move(path)) {}

    /// From now on nothing is written until the check has answered. Should it find the file sound,
    /// and no statement have met damage, the action runs on the check's thread.
    void expectCheck(std::function<void()> onSound);

    /// What the check found: only "ok" from SQLite, and a file that holds all of its pages, is
    /// sound. An error that kept it from finishing is trouble too: damage, or another program
    /// that held the file for longer than a statement waits, or whatever SQLite said.
    void checked(bool sound);
    void checkFailed(const QSqlError& error);

    /// Throws what a statement met as a DatabaseError: DamagedFile, from now on, if the file is
    /// damaged (of a file that has been read as a database, one that SQLite takes for none is),
    /// FileHeld if another program holds it.
    [[noreturn]] void statementFailed(const QSqlError& error, bool readAsDatabase);

    /// Waits for the check, if there is one. Throws DamagedFile if the file is damaged, FileHeld if
    /// another program kept the check from reading it, and DatabaseError if it failed otherwise.
    void admitWriting() const;

    /// Throws DamagedFile if the file is known to be damaged. Does not wait.
    void admitReading() const;

    [[nodiscard]] bool isDamaged() const;

    /// Has the action run once by the event loop of the context's thread, should the check or a
    /// statement find trouble that keeps the file from being written into while the context is
    /// there, or at once if one has been found already.
    void onTrouble(QObject* context, std::function<void()> action);

signals:
    void troubleFound();

private:
    struct Trouble {
        enum Kind { Damage, Held, Unchecked } kind;
        QString detail; ///< who holds the file, or what SQLite said
    };

    void found(const Trouble& trouble, bool answersCheck);
    [[noreturn]] static void raise(const Trouble& trouble);

    const QString _path;
    mutable std::mutex _mutex;
    mutable std::condition_variable _answered;
    bool _checking = false;
    std::optional<Trouble> _trouble;
    int _telling = 0; ///< threads that are telling of trouble
    std::function<void()> _onSound;
};

} // namespace store
