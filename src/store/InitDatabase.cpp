#include "store/InitDatabase.h"

#include "platform/Clock.h"
#include "platform/Folders.h"
#include "store/DatabaseError.h"
#include "store/DbTransaction.h"
#include "store/reference/Dissmisal.h"
#include "store/reference/Extra.h"
#include "store/reference/MatchFormat.h"
#include "store/reference/PersonCategory.h"
#include "store/reference/Phase.h"

#include <QDomDocument>
#include <QFile>
#include <QtEndian>

#include <sys/stat.h>

namespace store {

using namespace Qt::StringLiterals;

namespace {

using SharedConnection = std::shared_ptr<Connection>;

/// Does some work on a file, and puts the file's name before whatever goes wrong.
auto namingFile(const QString& path, std::invocable auto work)
{
    const auto named = [&path](const DatabaseError& error) {
        return u"%1: %2"_s.arg(QDir::toNativeSeparators(path), error.message());
    };
    try {
        return work();
    } catch (const FileInUse& error) {
        throw FileInUse(named(error));
    } catch (const FileHeld& error) {
        throw FileHeld(named(error), error.holder());
    } catch (const ForeignJournal& error) {
        throw ForeignJournal(named(error), error.journal(), error.balls(), error.uncounted());
    } catch (const DamagedFile& error) {
        throw DamagedFile(named(error));
    } catch (const NewerFile& error) {
        throw NewerFile(named(error));
    } catch (const UnwritableFile& error) {
        throw UnwritableFile(named(error));
    } catch (const DatabaseError& error) {
        throw DatabaseError(named(error));
    }
}

QDomDocument readXml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(file.errorString());

    QDomDocument document;
    QString problem;
    int line = 0;
    if (!document.setContent(file.readAll(), &problem, &line))
        throw DatabaseError(u"line %1: %2"_s.arg(QString::number(line), problem));
    return document;
}

/// The elements at the end of a path of tags. A file that has none would make a useless database.
QList<QDomElement> elementsAt(QDomNode parent, QStringList tags)
{
    const QString path = tags.join(u'/');
    const QString tag = tags.takeLast();
    for (const QString& outer : std::as_const(tags))
        parent = parent.firstChildElement(outer);

    QList<QDomElement> elements;
    for (auto next = parent.firstChildElement(tag); !next.isNull();
         next = next.nextSiblingElement(tag))
        elements.append(next);
    if (elements.isEmpty())
        throw DatabaseError(u"there is no element %1"_s.arg(path));
    return elements;
}

/// A value without text is stored as NULL.
QString textOf(const QDomElement& element, const QString& tag)
{
    const QString text = element.firstChildElement(tag).text();
    return text.isEmpty() ? QString() : text;
}

int numberOf(const QDomElement& element, const QString& tag)
{
    const QString text = textOf(element, tag);
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber && !text.isEmpty())
        throw DatabaseError(u"\"%1\" is not a number of %2"_s.arg(text, tag));
    return number;
}

template <typename Record>
void seedTable(TableDao<Record>&& dao, const SharedConnection& connection,
               const QList<QDomElement>& elements)
{
    dao.setSqlConnection(connection);
    for (const QDomElement& element : elements) {
        Record record{.name = textOf(element, u"name"_s), .lastUpdate = platform::now()};
        if constexpr (requires { record.shortName; })
            record.shortName = textOf(element, u"shortname"_s);
        if constexpr (requires { record.runs; })
            record.runs = numberOf(element, u"runs"_s);
        dao.create(record);
    }
}

/// Counts the versions of the schema file. It goes up by one whenever the file gains a statement.
constexpr int schemaVersion = 1;

/// The file that a name leads to. SQLite follows links to it, and keeps its journal beside it
/// rather than beside a link, so the claim, the copies and the check have to go by it too. A file
/// yet to be made is made where its folder really lies.
QString realPathOf(const QString& path)
{
    const QFileInfo named(path);
    if (named.exists())
        return named.canonicalFilePath();
    const QString folder = QFileInfo(named.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? path : QDir(folder).filePath(named.fileName());
}

/// What lies in the file's place, should it be no file: opening a named pipe would wait for ever,
/// and a link that leads nowhere would have SQLite make an empty file where it points, which would
/// pass for the scorer's own.
void refuseWhatIsNoFile(const QString& path, const QString& real)
{
    const QFileInfo named(path);
    if (named.isSymLink() && !named.exists())
        throw DatabaseError(u"it is a link to %1, which leads to no file"_s.arg(
            QDir::toNativeSeparators(named.symLinkTarget())));
    // What is not a file, if anything.
    const auto kindOf = [](const QString& what) -> std::optional<QString> {
        struct stat file {};
        if (stat(QFile::encodeName(what).constData(), &file) != 0 || S_ISREG(file.st_mode))
            return std::nullopt;
        return S_ISDIR(file.st_mode)    ? u"a folder"_s
               : S_ISFIFO(file.st_mode) ? u"a named pipe"_s
               : S_ISSOCK(file.st_mode) ? u"a socket"_s
                                        : u"a device"_s;
    };
    if (const auto kind = kindOf(real))
        throw DatabaseError(u"it is %1, not a file"_s.arg(*kind));
    // SQLite opens a journal that lies beside the file before anything else of it.
    for (const QString& journal : {real + u"-journal"_s, real + u"-wal"_s}) {
        if (const auto kind = kindOf(journal))
            throw DatabaseError(u"%1 beside it is %2, not a file"_s.arg(
                QDir::toNativeSeparators(QFileInfo(journal).fileName()), *kind));
    }
}

/// SQLite's header, where it says which versions made the file; empty for a file that is none of
/// SQLite's, which is left to SQLite to refuse.
QByteArray headerOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3", 16)))
        return {};
    return header;
}

int versionIn(const QByteArray& header)
{
    return qFromBigEndian<qint32>(header.constData() + 60);
}

/// Reads what the header says of the versions that made the file, before SQLite itself can write
/// into it.
void refuseNewer(const QByteArray& header)
{
    if (header.isEmpty())
        return;
    // The versions of SQLite's format that writing and reading the file take, and user_version.
    const bool newerFormat = quint8(header[18]) > 2 || quint8(header[19]) > 2;
    if (newerFormat || versionIn(header) > schemaVersion)
        throw NewerFile(u"it was made by a newer version of tallyo"_s);
}

/// SQLite opens a file that it cannot write all the same, and says so only at the first ball. It
/// stores a ball by way of a journal beside the file, so the folder has to take one.
void refuseUnwritable(const QString& path, const QByteArray& header)
{
    const QFileInfo file(path);
    const bool folderIsWritable = QFileInfo(file.path()).isWritable();
    // SQLite would say no more than that it is unable to.
    if (!file.exists() && !folderIsWritable)
        throw DatabaseError(u"its folder is missing or cannot be written to"_s);
    if (!file.exists())
        return;
    if (!file.isWritable() && !header.isEmpty() && versionIn(header) < schemaVersion)
        throw UnwritableFile(
            u"it was made by an earlier version of tallyo and cannot be written to, "
            "so it cannot gain what this version needs"_s);
    if (!file.isWritable())
        throw UnwritableFile(u"the file cannot be written to"_s);
    if (!folderIsWritable)
        throw UnwritableFile(
            u"the folder it lies in cannot be written to, so no journal can be made beside it"_s);
}

int versionOf(Connection& connection)
{
    int version = 0;
    connection.select(u"PRAGMA user_version"_s, {},
                      [&version](const Row& row) { version = row[u"user_version"_s].toInt(); });
    return version;
}

void runSchema(const SharedConnection& connection, const QDomDocument& schema)
{
    for (const QDomElement& statement : elementsAt(schema, {"sql", "statement"}))
        connection->execute(statement.text().simplified());
    connection->execute(u"PRAGMA user_version = %1"_s.arg(schemaVersion));
}

void runSeed(const SharedConnection& connection, const QDomDocument& seed)
{
    seedTable(PhaseDao(), connection, elementsAt(seed, {"data", "phase"}));
    seedTable(PersonCategoryDao(), connection, elementsAt(seed, {"data", "personcategory"}));
    seedTable(MatchFormatDao(), connection,
              elementsAt(seed, {"data", "matchformats", "matchformat"}));
    seedTable(ExtraDao(), connection, elementsAt(seed, {"data", "extras", "extra"}));
    seedTable(DismissalDao(), connection, elementsAt(seed, {"data", "outs", "out"}));
}

bool hasTables(Connection& connection)
{
    bool found = false;
    connection.select(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s, {},
                      [&found](const Row&) { found = true; });
    return found;
}

/// Schema and seed are one transaction, so a first start that fails or is killed leaves a file
/// without tables, and the next start is a first start again.
void populate(const SharedConnection& connection, const QDir& dataFolder)
{
    DbTransaction firstStart(DbTransaction::Purpose::Writing, connection);
    // Another program may have done the work while this one waited for the lock.
    if (hasTables(*connection))
        return;

    const QString schemaFile = dataFolder.filePath(u"createtables.xml"_s);
    const QString seedFile = dataFolder.filePath(u"seeddata.xml"_s);
    namingFile(schemaFile, [&] { runSchema(connection, readXml(schemaFile)); });
    namingFile(seedFile, [&] { runSeed(connection, readXml(seedFile)); });
    firstStart.commit();
}

/// A file made before the schema's latest statements gains what they make, without a word to the
/// scorer. Every statement of the schema leaves alone what is there already.
void upgrade(const SharedConnection& connection, const QDir& dataFolder)
{
    if (versionOf(*connection) >= schemaVersion)
        return;
    DbTransaction upgrade(DbTransaction::Purpose::Writing, connection);
    const QString schemaFile = dataFolder.filePath(u"createtables.xml"_s);
    namingFile(schemaFile, [&] { runSchema(connection, readXml(schemaFile)); });
    upgrade.commit();
}

} // namespace

InitDatabase::InitDatabase(const QString& path, const QDir& dataFolder)
    : _path(path), _dataFolder(dataFolder)
{}

QDir InitDatabase::installedDataFolder()
{
    return platform::applicationFolder().filePath(u"assets/data"_s);
}

QString InitDatabase::path() const
{
    return _path ? *_path : platform::documentsFolder().filePath(u"tallyo.db"_s);
}

void InitDatabase::initDatabase() const
{
    SQLConnectionManager::setConnection(SQLConnectionManager::KEY, nullptr);

    const QString path = this->path();
    namingFile(path, [&] {
        // The claim, the copies, the check and SQLite all go by the one path resolved here: a link
        // changed meanwhile cannot part them.
        const QString real = realPathOf(path);
        refuseWhatIsNoFile(path, real);
        const QByteArray header = headerOf(real);
        refuseNewer(header);
        refuseUnwritable(real, header);
        const auto connection = std::make_shared<Connection>(real);
        // The first read rolls back whatever a crash left half written, so the check finds the
        // file as it was last committed.
        const bool isNew = !hasTables(*connection);
        connection->checkAlongside();
        if (isNew)
            populate(connection, _dataFolder);
        upgrade(connection, _dataFolder);
        SQLConnectionManager::setConnection(SQLConnectionManager::KEY, connection);
    });
}

bool InitDatabase::keepsCopies() const
{
    return !JournalCopy::keptOf(realPathOf(path())).isEmpty();
}

std::optional<WayBack> InitDatabase::bestWayBack(std::stop_token stop) const
{
    return store::bestWayBack(realPathOf(path()), std::move(stop));
}

void InitDatabase::awaitCheck() const
{
    namingFile(path(), [] { requireOpen(SQLConnectionManager::getConnection()).awaitCheck(); });
}

} // namespace store
