#include "store/Soundness.h"

#include "store/DatabaseError.h"

#include <QFile>
#include <QSqlError>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace store {

using namespace Qt::StringLiterals;

namespace {

enum class Meaning { Damage, Held, Other };

Meaning meaningOf(const QSqlError& error, bool readAsDatabase)
{
    // SQLite's primary result code, whatever extended code it gives.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case SQLITE_CORRUPT:
        return Meaning::Damage;
    case SQLITE_NOTADB:
        return readAsDatabase ? Meaning::Damage : Meaning::Other;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Meaning::Held;
    default:
        return Meaning::Other;
    }
}

QString messageOf(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

/// The program that holds a lock on the file, by its name and process where Linux tells, for a
/// scorer to find it: one that writes, before one that only reads.
QString holderOf(const QString& path)
{
    QString holder;
    struct stat file {};
    QFile locks(u"/proc/locks"_s);
    if (stat(QFile::encodeName(path).constData(), &file) == 0 &&
        locks.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // As in "1: POSIX  ADVISORY  WRITE 4242 fe:00:10953126 1073741824 1073742335". A program
        // that waits for a lock has a line of its own, with "->" after the number.
        const QString fileId = u"%1:%2:%3"_s.arg(major(file.st_dev), 2, 16, QChar(u'0'))
                                   .arg(minor(file.st_dev), 2, 16, QChar(u'0'))
                                   .arg(file.st_ino);
        for (const QString& line : QString::fromLatin1(locks.readAll()).split(u'\n')) {
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            if (fields.size() < 6 || fields[1] != u"POSIX"_s || fields[5] != fileId)
                continue;
            const qint64 process = fields[4].toLongLong();
            if (process <= 0 || process == getpid())
                continue;
            const bool writes = fields[3] == u"WRITE"_s;
            if (holder.isEmpty() || writes) {
                QFile name(u"/proc/%1/comm"_s.arg(process));
                holder =
                    u"%1 (process %2)"_s.arg(name.open(QIODevice::ReadOnly)
                                                 ? QString::fromLocal8Bit(name.readAll()).trimmed()
                                                 : u"a program"_s,
                                             QString::number(process));
            }
            if (writes)
                break;
        }
    }
    return holder.isEmpty() ? u"another program"_s : holder;
}

} // namespace

void Soundness::expectCheck(std::function<void()> onSound)
{
    const std::scoped_lock starting(_mutex);
    _checking = true;
    _onSound = std::move(onSound);
}

void Soundness::checked(bool sound)
{
    if (!sound)
        return found({Trouble::Damage, {}}, true);
    const std::scoped_lock answering(_mutex);
    _checking = false;
    if (!_trouble && _onSound)
        // Under the lock, so that no statement meets damage meanwhile.
        _onSound();
    _answered.notify_all();
}

void Soundness::checkFailed(const QSqlError& error)
{
    switch (meaningOf(error, true)) {
    case Meaning::Damage:
        return found({Trouble::Damage, messageOf(error)}, true);
    case Meaning::Held:
        return found({Trouble::Held, holderOf(_path)}, true);
    case Meaning::Other:
        return found({Trouble::Unchecked, messageOf(error)}, true);
    }
}

void Soundness::statementFailed(const QSqlError& error, bool readAsDatabase)
{
    const QString message = messageOf(error);
    switch (meaningOf(error, readAsDatabase)) {
    case Meaning::Damage: {
        // However late it is met, damage is treated as if the check had found it at start.
        found({Trouble::Damage, message}, false);
        throw DamagedFile(message);
    }
    case Meaning::Held: {
        const QString holder = holderOf(_path);
        throw FileHeld(u"the file is locked by %1"_s.arg(holder), holder);
    }
    case Meaning::Other:
        break;
    }
    throw DatabaseError(message);
}

void Soundness::found(const Trouble& trouble, bool answersCheck)
{
    std::unique_lock finding(_mutex);
    if (answersCheck)
        _checking = false;
    // Damage is the worst that can be said of a file, and is said even after another trouble.
    if (!_trouble || (_trouble->kind != Trouble::Damage && trouble.kind == Trouble::Damage)) {
        _trouble = trouble;
        // Whoever waits hears of it only once whoever asked to be told has been.
        ++_telling;
        finding.unlock();
        emit troubleFound();
        finding.lock();
        --_telling;
    }
    _answered.notify_all();
}

void Soundness::admitWriting() const
{
    std::unique_lock waiting(_mutex);
    _answered.wait(waiting, [this] { return _telling == 0 && (!_checking || _trouble); });
    if (_trouble)
        raise(*_trouble);
}

void Soundness::admitReading() const
{
    const std::scoped_lock reading(_mutex);
    if (_trouble && _trouble->kind == Trouble::Damage)
        raise(*_trouble);
}

bool Soundness::isDamaged() const
{
    const std::scoped_lock reading(_mutex);
    return _trouble && _trouble->kind == Trouble::Damage;
}

void Soundness::raise(const Trouble& trouble)
{
    switch (trouble.kind) {
    case Trouble::Damage:
        throw DamagedFile(u"the file is damaged"_s);
    case Trouble::Held:
        throw FileHeld(
            u"the file is locked by %1, so it could not be checked"_s.arg(trouble.detail),
            trouble.detail);
    case Trouble::Unchecked:
        break;
    }
    throw DatabaseError(u"it could not be checked: %1"_s.arg(trouble.detail));
}

void Soundness::onTrouble(QObject* context, std::function<void()> action)
{
    bool found = false;
    {
        const std::scoped_lock adding(_mutex);
        connect(this, &Soundness::troubleFound, context, std::move(action),
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        found = _trouble.has_value();
    }
    // Whoever was told already is not told again.
    if (found)
        emit troubleFound();
}

} // namespace store
