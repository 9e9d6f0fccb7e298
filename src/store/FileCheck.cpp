#include "store/FileCheck.h"

#include "store/Soundness.h"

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

sqlite3* handleOf(const QSqlDatabase& database)
{
    const QVariant handle = database.driver()->handle();
    Q_ASSERT(qstrcmp(handle.typeName(), "sqlite3*") == 0);
    return *static_cast<sqlite3* const*>(handle.constData());
}

FileCheck::FileCheck(const QString& path, Soundness& soundness)
    : _soundness(soundness), _thread([this, path] { check(path); })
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

void FileCheck::check(const QString& path)
{
    static std::atomic<int> checks = 0;
    const QString name = u"tallyo-check-%1"_s.arg(++checks);
    Findings findings = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(path);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        findings = findingsOf(database);
    }
    // Only once the check's connection is closed may the file be written: while it is open, SQLite
    // cannot turn a file in WAL mode back into one file, as the first write does.
    QSqlDatabase::removeDatabase(name);
    {
        // A check stopped part-way has found nothing either way.
        const std::scoped_lock answering(_mutex);
        if (_stopping)
            return;
    }
    if (const auto* error = std::get_if<QSqlError>(&findings))
        _soundness.checkFailed(*error);
    else
        _soundness.checked(std::get<bool>(findings));
}

int FileCheck::waitWhileHeld(void* check, int times)
{
    constexpr std::chrono::milliseconds pause{20};
    {
        auto* self = static_cast<FileCheck*>(check);
        const std::scoped_lock waiting(self->_mutex);
        if (self->_stopping || times * pause >= heldFileWait)
            return 0;
    }
    std::this_thread::sleep_for(pause);
    return 1;
}

FileCheck::Findings FileCheck::findingsOf(QSqlDatabase& database)
{
    if (!database.open())
        return database.lastError();
    // Another program may hold the file for a while: the check waits for it as long as a
    // statement would, unless it is stopped, which SQLite's own wait would not notice.
    sqlite3_busy_handler(handleOf(database), &FileCheck::waitWhileHeld, this);
    // SQLite forgets an interrupt that comes while none of the connection's statements runs,
    // so one is kept running from before the check can be stopped until it has ended.
    QSqlQuery running(database);
    running.setForwardOnly(true);
    if (!running.exec(u"SELECT 1"_s) || !running.next())
        return running.lastError();
    {
        const std::scoped_lock starting(_mutex);
        if (_stopping)
            return false;
        _running = handleOf(database);
    }
    const auto finished = qScopeGuard([this] {
        const std::scoped_lock finishing(_mutex);
        _running = nullptr;
    });

    // One read, so that what is counted is what was checked.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(u"BEGIN"_s))
        return query.lastError();
    if (!query.exec(u"PRAGMA integrity_check"_s))
        return query.lastError();
    QStringList found;
    while (query.next())
        found.append(query.value(0).toString());
    if (query.lastError().isValid())
        return query.lastError();

    // SQLite reads the missing end of a file cut short as zeros, which can pass for the text
    // of a row, so the file must hold every page that its header counts.
    if (!query.exec(u"SELECT * FROM pragma_page_count, pragma_page_size"_s) || !query.next())
        return query.lastError();
    const qint64 pages = query.value(0).toLongLong();
    const qint64 pageSize = query.value(1).toLongLong();
    const qint64 size = QFileInfo(database.databaseName()).size();
    query.finish();
    query.exec(u"COMMIT"_s);
    return found == QStringList{u"ok"_s} && size >= pages * pageSize && size % pageSize == 0;
}

} // namespace store
