#include "store/FileCheck.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>
#include <variant>

namespace store {

using namespace Qt::StringLiterals;

namespace {

/// SQLite's primary result code, whatever extended code it gives.
int primaryCodeOf(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

sqlite3* handleOf(const QSqlDatabase& database)
{
    const QVariant handle = database.driver()->handle();
    Q_ASSERT(qstrcmp(handle.typeName(), "sqlite3*") == 0);
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

bool isDamage(const QSqlError& error)
{
    return primaryCodeOf(error) == SQLITE_CORRUPT;
}

bool isNoDatabase(const QSqlError& error)
{
    return primaryCodeOf(error) == SQLITE_NOTADB;
}

FileCheck::FileCheck(const QString& path, std::function<void()> onSound)
    : _thread([this, path, onSound = std::move(onSound)] { check(path, onSound); })
{}

FileCheck::~FileCheck()
{
    {
        const std::scoped_lock stopping(_mutex);
        _stopping = true;
        if (_running)
            sqlite3_interrupt(_running);
    }
    _thread.join();
}

void FileCheck::check(const QString& path, const std::function<void()>& onSound)
{
    static std::atomic<int> checks = 0;
    const QString name = u"tallyo-check-%1"_s.arg(++checks);
    bool sound = true;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(path);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=500"_s);
        sound = findsSound(database);
    }
    QSqlDatabase::removeDatabase(name);
    answer(sound, onSound);
}

bool FileCheck::findsSound(QSqlDatabase& database)
{
    const std::variant<QStringList, QSqlError> findings = [&]() -> decltype(findings) {
        if (!database.open())
            return database.lastError();
        // SQLite forgets an interrupt that comes while none of the connection's statements runs,
        // so one is kept running from before the check can be stopped until it has ended.
        QSqlQuery running(database);
        running.setForwardOnly(true);
        if (!running.exec(u"SELECT 1"_s) || !running.next())
            return running.lastError();
        {
            const std::scoped_lock starting(_mutex);
            if (_stopping)
                return QStringList();
            _running = handleOf(database);
        }
        const auto finished = qScopeGuard([this] {
            const std::scoped_lock finishing(_mutex);
            _running = nullptr;
        });

        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(u"PRAGMA integrity_check"_s))
            return query.lastError();
        QStringList found;
        while (query.next())
            found.append(query.value(0).toString());
        if (query.lastError().isValid())
            return query.lastError();
        query.finish();

        // SQLite reads the missing end of a file cut short as zeros, which can pass for the text
        // of a row, so the file must hold every page that its header counts.
        qint64 pages = 0;
        qint64 pageSize = 0;
        if (!query.exec(u"SELECT * FROM pragma_page_count, pragma_page_size"_s) || !query.next())
            return query.lastError();
        pages = query.value(0).toLongLong();
        pageSize = query.value(1).toLongLong();
        if (const qint64 size = QFileInfo(database.databaseName()).size();
            size < pages * pageSize || size % pageSize != 0)
            found.append(u"the file ends within its last page"_s);
        return found;
    }();

    if (const auto* error = std::get_if<QSqlError>(&findings))
        return !isDamage(*error) && !isNoDatabase(*error);
    return std::get<QStringList>(findings) == QStringList{u"ok"_s};
}

void FileCheck::answer(bool sound, const std::function<void()>& onSound)
{
    const std::scoped_lock answering(_mutex);
    // A check stopped part-way has found nothing either way.
    if (_stopping)
        return;
    _sound = sound;
    if (!sound)
        tellOfDamage();
    else if (!_damageFound && onSound)
        onSound();
    _answered.notify_all();
}

bool FileCheck::isDone() const
{
    const std::scoped_lock reading(_mutex);
    return _sound.has_value();
}

bool FileCheck::waitForSoundness()
{
    std::unique_lock waiting(_mutex);
    _answered.wait(waiting, [this] { return _sound.has_value() || _damageFound; });
    return !_damageFound;
}

void FileCheck::damageMet()
{
    const std::scoped_lock telling(_mutex);
    tellOfDamage();
    _answered.notify_all();
}

bool FileCheck::hasFoundDamage() const
{
    const std::scoped_lock reading(_mutex);
    return _damageFound;
}

void FileCheck::tellOfDamage()
{
    if (!std::exchange(_damageFound, true))
        emit damageFound();
}

void FileCheck::onDamage(QObject* context, std::function<void()> action)
{
    const std::scoped_lock adding(_mutex);
    connect(this, &FileCheck::damageFound, context, std::move(action),
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Whoever was told already is not told again.
    if (_damageFound)
        emit damageFound();
}

} // namespace store
