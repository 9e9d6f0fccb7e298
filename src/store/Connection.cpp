#include "store/Connection.h"

#include "platform/FileLock.h"
#include "store/DatabaseError.h"
#include "store/FileCheck.h"
#include "store/JournalCopy.h"
#include "store/Soundness.h"
#include "store/SqlDate.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <utility>

namespace store {

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<const platform::FileLock> claim(const QString& path)
{
    std::shared_ptr<const platform::FileLock> lock;
    try {
        lock = platform::FileLock::claim(path);
    } catch (const platform::Error& error) {
        throw DatabaseError(error.message());
    }
    if (!lock)
        throw FileInUse(u"another copy of tallyo has it open"_s);
    return lock;
}

QString uniqueName()
{
    static int opened = 0;
    return u"tallyo-%1"_s.arg(++opened);
}

} // namespace

struct Connection::Statement {
    explicit Statement(const QSqlDatabase& database) : query(database)
    {
        query.setForwardOnly(true);
    }

    QSqlQuery query;
    Row::Positions positions;
};

/// Closes at exit what process-wide objects still hold, for they may outlive Qt Sql. First asked
/// for after a statement has run, it is destroyed before any of Qt Sql's own globals.
struct Connection::OpenConnections : QSet<Connection*> {
    static OpenConnections& all()
    {
        static OpenConnections connections;
        return connections;
    }

    ~OpenConnections()
    {
        for (Connection* connection : std::as_const(*this))
            connection->close();
    }
};

Connection::Connection(const QString& path)
    : _lock(claim(path)), _journalCopy(JournalCopy::ofJournalBeside(path)), _name(uniqueName()),
      _path(path), _soundness(std::make_unique<Soundness>(path))
{
    auto closeOnFailure = qScopeGuard([this] { close(); });
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, _name);
    database.setDatabaseName(path);
    // No other program of ours writes the file, but one that reads it may, a copy for as long as
    // it takes to read it all: a ball waits for it rather than fail.
    database.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(heldFileWait.count()));
    open();
    OpenConnections::all().insert(this);
    closeOnFailure.dismiss();
}

void Connection::open()
{
    _statements.clear();
    QSqlDatabase database = QSqlDatabase::database(_name, false);
    if (!database.open())
        fail(database.lastError());
    _openedReadOnly = !QFileInfo(_path).isWritable();
    _settled = false;

    // Closing a file in WAL mode writes the WAL into it, which would change a file found damaged.
    sqlite3_db_config(handleOf(database), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A full sync keeps every ball in the file; it is the connection's, and writes nothing. What
    // SQLite takes for no database before it has read the file as one is no damage.
    QSqlQuery first(database);
    if (!first.exec(u"PRAGMA synchronous = FULL"_s) || !first.exec(u"PRAGMA schema_version"_s))
        fail(first.lastError());
    first.finish();
    _readAsDatabase = true;
}

void Connection::settle()
{
    if (std::exchange(_settled, true))
        return;
    auto unsettled = qScopeGuard([this] { _settled = false; });
    // A rollback journal keeps the database one file. Page size and auto-vacuum are those of a new
    // file, which takes them only before its first table.
    for (const char* setting : {"page_size = 1024", "auto_vacuum = NONE", "journal_mode = DELETE"})
        execute(u"PRAGMA "_s + setting);
    unsettled.dismiss();
}

void Connection::fail(const QSqlError& error)
{
    _soundness->statementFailed(error, _readAsDatabase);
}

Connection::~Connection()
{
    if (_name.isEmpty())
        return;
    OpenConnections::all().remove(this);
    close();
}

void Connection::close()
{
    _check.reset();
    _statements.clear();
    QSqlDatabase::removeDatabase(std::exchange(_name, {}));
}

void Connection::checkAlongside()
{
    _soundness->expectCheck([copy = _journalCopy] {
        if (copy)
            copy->drop();
    });
    _check = std::make_unique<FileCheck>(_path, *_soundness);
}

void Connection::awaitCheck()
{
    admit(Access::Writing);
}

void Connection::onTrouble(QObject* context, std::function<void()> action)
{
    _soundness->onTrouble(context, std::move(action));
}

bool Connection::isDamaged() const
{
    return _soundness->isDamaged();
}

void Connection::admit(Access access)
{
    switch (access) {
    case Access::Reading:
        _soundness->admitReading();
        break;
    case Access::Writing:
        _soundness->admitWriting();
        settle();
        break;
    case Access::TakingBack:
        // Taking back what a failed transaction began leaves the file as it last was.
        break;
    }
}

Connection::Statement& Connection::run(const QString& sql, const QVariantList& values,
                                       Access access)
{
    admit(access);

    // SQLite never notices by itself that a file which it found read-only has become writable.
    if (_openedReadOnly && !_innermostTransaction && QFileInfo(_path).isWritable())
        open();

    auto& statement = _statements[sql];
    if (!statement) {
        auto prepared = std::make_unique<Statement>(QSqlDatabase::database(_name, false));
        if (!prepared->query.prepare(sql))
            fail(prepared->query.lastError());
        statement = std::move(prepared);
    }

    QSqlQuery& query = statement->query;
    for (int position = 0; const QVariant& value : values) {
        const bool isDate = value.typeId() == QMetaType::QDateTime;
        query.bindValue(position++, isDate ? toSqlDate(value.toDateTime()) : value);
    }
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        fail(error);
    }
    return *statement;
}

void Connection::select(const QString& sql, const QVariantList& values,
                        const std::function<void(const Row&)>& onRow)
{
    Statement& statement = run(sql, values, Access::Reading);
    QSqlQuery& query = statement.query;
    // A statement left part-way through its rows would go on holding the file's read lock.
    const auto release = qScopeGuard([&query] { query.finish(); });

    if (statement.positions.isEmpty()) {
        const QSqlRecord columns = query.record();
        for (int position = 0; position < columns.count(); ++position)
            statement.positions.insert(columns.fieldName(position), position);
    }
    while (query.next())
        onRow(Row(query, statement.positions));
    if (query.lastError().isValid())
        fail(query.lastError());
}

int Connection::execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery& query = run(sql, values, Access::Writing).query;
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

void Connection::takeBack(const QString& sql)
{
    run(sql, {}, Access::TakingBack).query.finish();
}

int Connection::insert(const QString& sql, const QVariantList& values)
{
    QSqlQuery& query = run(sql, values, Access::Writing).query;
    const int id = query.lastInsertId().toInt();
    query.finish();
    return id;
}

} // namespace store
