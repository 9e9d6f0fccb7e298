#include "store/JournalCopy.h"

#include "store/DatabaseError.h"
#include "store/FileCheck.h"
#include "store/Soundness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace store {

using namespace Qt::StringLiterals;

namespace {

QStringList journalsOf(const QString& path)
{
    return {path + u"-journal"_s, path + u"-wal"_s};
}

/// Where a copy is put together, to be given its name once it is whole.
QString unfinishedCopyOf(const QString& path)
{
    return path + u".as-found.part"_s;
}

/// Writes all of the bytes, for a write that fills the disk takes what fits and says nothing.
QString writeAll(QFile& target, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = target.write(bytes.data(), bytes.size());
        if (written <= 0)
            return target.error() != QFile::NoError ? target.errorString()
                                                    : u"nothing more could be written"_s;
        bytes = bytes.sliced(written);
    }
    return {};
}

/// Copies the bytes of a file to a new one, and has them on the disk. Throws DatabaseError, saying
/// why, unless the copy is whole.
void copy(const QString& from, const QString& to, const std::stop_token& stop = {})
{
    const auto fail = [&](const QString& problem) {
        throw DatabaseError(u"cannot copy %1: %2"_s.arg(QDir::toNativeSeparators(from), problem));
    };
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly))
        fail(source.errorString());
    // Unbuffered, so that each write says how much of it reached the file.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        fail(target.errorString());
    auto removeOnFailure = qScopeGuard([&target] { target.remove(); });

    constexpr qint64 chunk = 1 << 20;
    qint64 copied = 0;
    while (!source.atEnd() && !stop.stop_requested()) {
        const QByteArray bytes = source.read(chunk);
        if (bytes.isEmpty())
            fail(source.error() != QFile::NoError ? source.errorString()
                                                  : u"it ends before its size"_s);
        if (const QString problem = writeAll(target, bytes); !problem.isEmpty())
            fail(problem);
        copied += bytes.size();
    }
    if (stop.stop_requested())
        fail(u"the copy was stopped"_s);
    if (::fsync(target.handle()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (const qint64 size = QFileInfo(from).size(); copied != size || target.size() != size)
        fail(u"the copy holds %1 of its %2 bytes"_s.arg(target.size()).arg(size));
    removeOnFailure.dismiss();
}

/// Has the folder's list of files on the disk, so that a copy just named is found after a crash.
void syncFolder(const QString& folder)
{
    if (const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

/// The files of a copy that lie beside the file: its journals and then the file itself.
QStringList filesBeside(const QString& path)
{
    QStringList files;
    for (const QString& journal : journalsOf(path))
        if (QFileInfo(journal).size() > 0)
            files.append(journal);
    return files;
}

/// The folder in which a new copy is kept: the first of `tallyo.db.as-found`,
/// `tallyo.db.as-found-2`, ... that is not there.
QString newCopyOf(const QString& path)
{
    QString name = path + u".as-found"_s;
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = path + u".as-found-%1"_s.arg(number);
    return name;
}

/// Whether two files hold the same bytes.
bool sameBytes(const QString& one, const QString& other)
{
    QFile first(one);
    QFile second(other);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!first.atEnd()) {
        const QByteArray bytes = first.read(chunk);
        if (bytes.isEmpty() || bytes != second.read(chunk))
            return false;
    }
    return true;
}

/// The folders of the copies kept of a file, the latest first.
QStringList foldersOfCopies(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression copyName(
        u"^%1\\.as-found(?:-(\\d+))?$"_s.arg(QRegularExpression::escape(file.fileName())));
    QMap<int, QString> byNumber;
    for (const QFileInfo& entry :
         QDir(file.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (const QRegularExpressionMatch match = copyName.match(entry.fileName());
            match.hasMatch())
            byNumber.insert(match.captured(1).isEmpty() ? 1 : match.captured(1).toInt(),
                            entry.filePath());
    }
    QStringList latestFirst;
    for (const QString& folder : std::as_const(byNumber))
        latestFirst.prepend(folder);
    return latestFirst;
}

/// Whether SQLite's check finds a file sound, waiting for its answer.
bool checksSound(const QString& file)
{
    Soundness soundness(file);
    soundness.expectCheck({});
    const FileCheck check(file, soundness);
    try {
        soundness.admitWriting();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

/// The balls of the file once SQLite has applied the journal that lies beside it, or -1 if it is
/// not sound. The file is a copy of the application's own.
int ballsOfSound(const QString& file)
{
    static std::atomic<int> tries = 0;
    const QString name = u"tallyo-way-back-%1"_s.arg(++tries);
    std::optional<int> balls;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(file);
        QSqlQuery query(database);
        // The first read applies the journal, and a file in WAL mode is made one file, for the
        // check to read alone.
        if (database.open() && query.exec(u"SELECT count(match_id) FROM ballbyballdetail"_s) &&
            query.next()) {
            balls = query.value(0).toInt();
            query.finish();
            query.exec(u"PRAGMA journal_mode = DELETE"_s);
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!balls || !checksSound(file))
        return -1;
    return *balls;
}

/// The balls that can still be read of a damaged file, as a rescue reads its rows: from the first
/// on until the damage, and from the last back to it.
int ballsReadable(const QString& file)
{
    static std::atomic<int> reads = 0;
    const QString name = u"tallyo-readable-%1"_s.arg(++reads);
    QSet<qint64> balls;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(file);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (database.open()) {
            for (const QString& order : {u"ASC"_s, u"DESC"_s}) {
                QSqlQuery query(database);
                query.setForwardOnly(true);
                query.exec(u"SELECT rowid FROM ballbyballdetail WHERE match_id NOTNULL "
                           "ORDER BY rowid "_s +
                           order);
                while (query.next())
                    balls.insert(query.value(0).toLongLong());
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return int(balls.size());
}

/// Copies files into a folder of the temporary folder's, for a way back to be tried there.
std::unique_ptr<QTemporaryDir> trialOf(const QStringList& files, const std::stop_token& stop)
{
    auto trial = std::make_unique<QTemporaryDir>(QDir::temp().filePath(u"tallyo-XXXXXX"_s));
    if (!trial->isValid())
        throw DatabaseError(u"cannot make a folder to try copies in, in %1: %2"_s.arg(
            QDir::toNativeSeparators(QDir::tempPath()), trial->errorString()));
    for (const QString& file : files)
        copy(file, trial->filePath(QFileInfo(file).fileName()), stop);
    return trial;
}

quint32 numberAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromBigEndian<quint32>(bytes.data() + offset);
}

/// What SQLite would put back of a rollback journal.
struct PlayBack {
    std::optional<quint32>
        pagesAtStart; ///< of the file; none if the journal would put nothing back
    std::optional<QByteArray> firstPage; ///< the file's, if the journal would put it back
    bool whole = false; ///< it puts back all of its records, as the journal of a commit does
};

/// Reads a journal as SQLite plays it back: from header to header, each taking a sector, each with
/// the number of its records, and up to the first record whose checksum fails.
PlayBack playBackOf(const QString& journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static constexpr QByteArrayView magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const qint64 size = file.size();
    qint64 sector = 512;
    qint64 pageSize = 0;
    PlayBack played;
    for (qint64 offset = 0;;) {
        played.whole = offset > 0 && offset == size;
        offset = (offset + sector - 1) / sector * sector;
        if (offset + sector > size || !file.seek(offset))
            return played;
        played.whole = false;
        const QByteArray header = file.read(28);
        if (header.size() < 28 || !header.startsWith(magic))
            return played;
        qint64 records = numberAt(header, 8);
        const quint32 nonce = numberAt(header, 12);
        if (offset == 0) {
            sector = numberAt(header, 20);
            pageSize = numberAt(header, 24);
            const auto isPowerOfTwo = [](qint64 number) { return (number & (number - 1)) == 0; };
            if (sector < 32 || sector > 0x10000 || !isPowerOfTwo(sector) || pageSize < 512 ||
                pageSize > 0x10000 || !isPowerOfTwo(pageSize))
                return played;
            // SQLite cuts the file to this size before it puts back a page.
            played.pagesAtStart = numberAt(header, 16);
        }
        offset += sector;
        if (!file.seek(offset))
            return played;
        // Written without syncs, the journal is all records to its end.
        if (records == 0xffffffff)
            records = (size - offset) / (pageSize + 8);
        // The page of the byte that locks the file is never journalled.
        const quint32 lockPage = 0x40000000 / pageSize + 1;
        for (qint64 record = 0; record < records; ++record) {
            const QByteArray bytes = file.read(pageSize + 8);
            if (bytes.size() < pageSize + 8)
                return played;
            offset += bytes.size();
            const quint32 page = numberAt(bytes, 0);
            if (page == 0 || page == lockPage)
                return played;
            if (page > *played.pagesAtStart)
                continue;
            const QByteArrayView data = QByteArrayView(bytes).sliced(4, pageSize);
            quint32 sum = nonce;
            for (qint64 at = pageSize - 200; at > 0; at -= 200)
                sum += quint8(data[at]);
            if (sum != numberAt(bytes, 4 + pageSize))
                return played;
            if (page == 1)
                played.firstPage = data.toByteArray();
        }
    }
}

/// Whether the rollback journal beside a file is its own, as far as can be told: SQLite cannot
/// tell, and applies whatever lies there. A transaction keeps the file's first page in the journal
/// before it changes it, which it does before it first makes the file longer and at its commit,
/// and that page holds the file's change counter. SQLite writes the page back only as the
/// transaction commits, once the journal is whole, with the counter one higher. So the journal is
/// the file's own when the file's first page is still the one kept in it, or else the journal is
/// whole and the file's first page has a counter one higher. Where the journal keeps no first page,
/// the file's is still the one that the transaction began with, and that says how many pages the
/// file had then, as the journal does; a file that was empty has its first page from the commit,
/// with the first counter. A journal that SQLite would not play back at all changes nothing, and
/// is taken for the file's own.
bool isOwnJournal(const QString& path, const QString& journal)
{
    const PlayBack played = playBackOf(journal);
    QFile file(path);
    if (!played.pagesAtStart || !file.open(QIODevice::ReadOnly))
        return true;
    constexpr qsizetype changeCounter = 24;
    constexpr qsizetype pages = 28;
    // Where the header's count of pages is to be taken as it stands.
    constexpr qsizetype inStepWith = 92;
    if (!played.firstPage) {
        const QByteArray header = file.read(100);
        if (header.size() < 100)
            return true;
        const quint32 counter = numberAt(header, changeCounter);
        if (*played.pagesAtStart == 0)
            return counter <= 1;
        return numberAt(header, inStepWith) != counter ||
               numberAt(header, pages) == *played.pagesAtStart;
    }
    const QByteArray& kept = *played.firstPage;
    const QByteArray first = file.read(kept.size());
    return first == kept || (played.whole && first.size() >= changeCounter + 4 &&
                             numberAt(first, changeCounter) == numberAt(kept, changeCounter) + 1);
}

/// The refusal of a journal that is not the file's own, with the balls of the file alone, as
/// SQLite's check finds them on a copy of it.
ForeignJournal refusalOf(const QString& path, const QString& journal)
{
    const QString refused = u"the journal beside it is not its own, so it is not applied"_s;
    try {
        const auto trial = trialOf({path}, {});
        const int balls = ballsOfSound(trial->filePath(QFileInfo(path).fileName()));
        return {refused, journal, balls >= 0 ? std::optional(balls) : std::nullopt};
    } catch (const DatabaseError& error) {
        return {refused, journal, std::nullopt, error.message()};
    }
}

} // namespace

std::shared_ptr<const JournalCopy> JournalCopy::ofJournalBeside(const QString& path)
{
    const auto kept = [&path]() -> std::shared_ptr<const JournalCopy> {
        if (foldersOfCopies(path).isEmpty() && !QFileInfo::exists(unfinishedCopyOf(path)))
            return nullptr;
        return std::shared_ptr<const JournalCopy>(new JournalCopy(path));
    };
    QStringList files = filesBeside(path);
    if (files.isEmpty() || QFileInfo(path).size() == 0)
        return kept();
    if (const QString journal = path + u"-journal"_s;
        files.contains(journal) && !isOwnJournal(path, journal))
        throw refusalOf(path, journal);

    // A start killed before SQLite applied the journal has kept them as they are, and a start that
    // is killed again and again must not fill the disk with copies of them.
    if (const QStringList copies = keptOf(path); !copies.isEmpty()) {
        const QDir latest(copies.first());
        QStringList keptFiles = filesBeside(latest.filePath(QFileInfo(path).fileName()));
        keptFiles.append(latest.filePath(QFileInfo(path).fileName()));
        if (keptFiles.size() == files.size() + 1 &&
            std::ranges::all_of(files + QStringList{path}, [&](const QString& file) {
                return sameBytes(file, latest.filePath(QFileInfo(file).fileName()));
            }))
            return kept();
    }

    // What a start killed while it copied left is of no use: the file and its journal are still
    // there to be copied.
    const QString unfinished = unfinishedCopyOf(path);
    QDir(unfinished).removeRecursively();
    const auto removeOnFailure =
        qScopeGuard([&unfinished] { QDir(unfinished).removeRecursively(); });
    try {
        if (!QDir().mkdir(unfinished))
            throw DatabaseError(u"cannot make the folder %1"_s.arg(unfinished));
        files.append(path);
        for (const QString& file : std::as_const(files))
            copy(file, QDir(unfinished).filePath(QFileInfo(file).fileName()));
        syncFolder(unfinished);
        // Named only once it is whole, so that a copy which is there holds what it says.
        const QString folder = newCopyOf(path);
        if (!QDir().rename(unfinished, folder))
            throw DatabaseError(u"cannot name the folder %1"_s.arg(folder));
        syncFolder(QFileInfo(path).path());
    } catch (const DatabaseError& error) {
        throw DatabaseError(u"cannot keep it as it is before the journal beside it is applied, "
                            "so it is left as it is: %1"_s.arg(error.message()));
    }
    return kept();
}

QStringList JournalCopy::keptOf(const QString& path)
{
    QStringList kept = foldersOfCopies(path);
    kept.removeIf([name = QFileInfo(path).fileName()](const QString& folder) {
        return !QFileInfo::exists(QDir(folder).filePath(name));
    });
    return kept;
}

void JournalCopy::drop() const
{
    // A folder from which the scorer has put the file back may still hold its journal.
    for (const QString& folder : foldersOfCopies(_path))
        QDir(folder).removeRecursively();
    QDir(unfinishedCopyOf(_path)).removeRecursively();
}

std::optional<WayBack> bestWayBack(const QString& path, std::stop_token stop)
{
    const QString name = QFileInfo(path).fileName();
    // Tries each way on copies of its own, and answers how many balls it keeps, if it is sound.
    const auto ballsOfWay = [&](const QStringList& way,
                                int (*balls)(const QString&)) -> std::optional<int> {
        if (stop.stop_requested())
            return std::nullopt;
        try {
            const auto trial = trialOf(way, stop);
            return balls(trial->filePath(name));
        } catch (const DatabaseError&) {
            if (stop.stop_requested())
                return std::nullopt;
            throw;
        }
    };
    std::optional<WayBack> best;
    for (const QString& folder : JournalCopy::keptOf(path)) {
        const QString file = QDir(folder).filePath(name);
        QList<QStringList> ways{{file}};
        if (const QStringList journals = filesBeside(file); !journals.isEmpty())
            ways.append(journals + QStringList{file});
        for (const QStringList& way : std::as_const(ways)) {
            if (const std::optional<int> balls = ballsOfWay(way, ballsOfSound);
                balls && *balls >= 0 && (!best || *balls > best->balls))
                best = WayBack{way, *balls};
        }
    }
    // A journal that was not the file's own may hold balls that no copy holds, and its pages are
    // now in the file.
    if (best && QFileInfo::exists(path)) {
        if (const std::optional<int> balls = ballsOfWay({path}, ballsReadable);
            balls && *balls > best->balls)
            best = WayBack{{}, *balls};
    }
    if (stop.stop_requested())
        return std::nullopt;
    return best;
}

} // namespace store
