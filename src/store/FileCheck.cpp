#include "store/FileCheck.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <variant>

namespace store {

using namespace Qt::StringLiterals;

namespace {

/// SQLite's own check. Answers its findings, or the error that kept it from being made.
std::variant<QStringList, QSqlError> findingsOf(QSqlDatabase database)
{
    if (!database.open())
        return database.lastError();
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(u"PRAGMA integrity_check"_s))
        return query.lastError();
    QStringList findings;
    while (query.next())
        findings.append(query.value(0).toString());
    if (query.lastError().isValid())
        return query.lastError();
    return findings;
}

bool checkIsSound(const QString& path)
{
    static std::atomic<int> checks = 0;
    const QString name = u"tallyo-check-%1"_s.arg(++checks);
    std::variant<QStringList, QSqlError> findings;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(path);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=500"_s);
        findings = findingsOf(database);
    }
    QSqlDatabase::removeDatabase(name);

    if (const auto* error = std::get_if<QSqlError>(&findings))
        return !isDamage(*error);
    return std::get<QStringList>(findings) == QStringList{u"ok"_s};
}

} // namespace

bool isDamage(const QSqlError& error)
{
    // SQLite's primary result code, whatever extended code it gives.
    constexpr int corrupt = 11;
    return (error.nativeErrorCode().toInt() & 0xff) == corrupt;
}

FileCheck::FileCheck(const QString& path)
    : _thread([this, path] {
          const bool sound = checkIsSound(path);
          const std::scoped_lock answering(_mutex);
          _sound = sound;
          if (!sound)
              emit damageFound();
          _answered.notify_all();
      })
{}

FileCheck::~FileCheck()
{
    _thread.join();
}

bool FileCheck::isDone() const
{
    const std::scoped_lock reading(_mutex);
    return _sound.has_value();
}

bool FileCheck::isSound()
{
    std::unique_lock waiting(_mutex);
    _answered.wait(waiting, [this] { return _sound.has_value(); });
    return *_sound;
}

void FileCheck::onDamage(QObject* context, std::function<void()> action)
{
    const std::scoped_lock adding(_mutex);
    connect(this, &FileCheck::damageFound, context, std::move(action),
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Whoever was told already is not told again.
    if (_sound && !*_sound)
        emit damageFound();
}

} // namespace store
