/*
 * Runs start-up against files in a throwaway folder, among them damaged, locked and
 * write-protected ones and those of a killed run, and checks both the failure reported and the
 * bytes left on disk. The tests drive InitDatabase through the StartUp fixture, whose path member
 * says which file is opened; later statements use the connection that start-up leaves with
 * SQLConnectionManager, until quit() drops it. The check of a file runs alongside on a thread of
 * its own, so a test either waits for it or makes a write that has to wait for its answer.
 */
#include "store/InitDatabase.h"

#include "store/DatabaseError.h"
#include "store/DbTransaction.h"
#include "store/FileCheck.h"
#include "store/JournalCopy.h"
#include "store/Soundness.h"
#include "store/competition/Team.h"
#include "store/match/BallByBall.h"
#include "store/reference/Extra.h"
#include "support/DatabaseTest.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

namespace store {
namespace {

using namespace Qt::StringLiterals;
using support::asSomebodyElse;
using support::holdFile;
using support::TemporaryDatabase;
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A file that cannot be opened reads as an empty array, just like a file of no bytes. A comparison
// with bytes that are not empty therefore also shows that the file is there.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly on its own truncates, so the contents replace whatever the file held, and the file is
// flushed and closed on return. A failed ASSERT leaves only this helper: the calling test goes on,
// with the failure recorded.
void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

/// A folder with copies of the data files, which a test may damage.
class StartUp : public testing::Test {
protected:
    // The members are initialized before this body runs, so the folder exists by the time the data
    // files are copied into it.
    StartUp() { restoreDataFiles(); }
    // A destructor's body runs before its members are destroyed, so the connection is dropped
    // while the folder that holds its file still exists.
    ~StartUp() override { SQLConnectionManager::setConnection(SQLConnectionManager::KEY, nullptr); }

    void restoreDataFiles() const
    {
        for (const char* name : {"createtables.xml", "seeddata.xml"})
            write(folder.filePath(name),
                  contentsOf(InitDatabase::installedDataFolder().filePath(name)));
    }

    // The InitDatabase object is gone when this returns. The connection stays with
    // SQLConnectionManager, where the DAOs and quit() reach it.
    void start() const { InitDatabase(path, folder.path()).initDatabase(); }

    // Only a DatabaseError becomes text; an exception of another kind passes through and fails the
    // test. A start that succeeds gives "no failure", which none of the expected fragments match.
    [[nodiscard]] std::string failureOfStart() const
    {
        try {
            start();
        } catch (const DatabaseError& error) {
            return error.what();
        }
        return "no failure";
    }

    static QVariant valueOf(const QString& sql) { return ExtraDao().getValue(sql); }

    /// Enough balls of one innings to fill pages of their own, in one transaction.
    static void storeBalls(int count)
    {
        DbTransaction balls;
        for (int ball = 1; ball <= count; ++ball) {
            // The over number is whole overs, a point and the balls since: ball 8 gives 8 / 6 + 2
            // / 10.0, which is 1.2, and ball 6 gives 1. ballNo starts at 1 again on each call, so
            // a test that stores balls twice has to count rows and not ball numbers.
            const BallByBall row{.ballNo = ball,
                                 .matchId = 1,
                                 .battingTeamName = "Otago",
                                 .overNo = QString::number(ball / 6 + ball % 6 / 10.0),
                                 .innings = 1,
                                 .shotType = "Others"};
            SQLConnectionManager::getConnection()->insert(ballByBallTable().insertStatement(),
                                                          ballByBallTable().values(row));
        }
        balls.commit();
    }

    /// So many balls that SQLite's check of the file takes a good part of a second.
    static void storeManyBalls()
    {
        // The recursion below starts at 2, so this row brings the total to 400000. Each thousand
        // numbers share a match: 2 falls in match 1 as ball 2, and 400000 in match 401 as ball 0.
        // One INSERT adds them in a single transaction, which is far quicker than a call for each
        // ball.
        storeBalls(1);
        ExtraDao().executeUpdate(
            "WITH RECURSIVE ball (number) AS (SELECT 2 UNION ALL SELECT number + 1 FROM ball "
            "WHERE number < 400000) "
            "INSERT INTO ballbyballdetail (match_id, ball_no, innings, over_no, "
            "batting_team_name, shot_type) "
            "SELECT 1 + number / 1000, number % 1000, 1, number % 1000 / 6, 'Otago', 'Others' "
            "FROM ball");
    }

    // A new InitDatabase for the same path reaches the check that start() began, so no object has
    // to be kept from one call to the other.
    void awaitCheck() const { InitDatabase(path, folder.path()).awaitCheck(); }

    static void quit() { SQLConnectionManager::setConnection(SQLConnectionManager::KEY, nullptr); }

    QTemporaryDir folder;
    // This must stay below folder, because members are initialized in the order of their
    // declaration and this one calls folder.filePath(). Some tests reassign it to point start() at
    // another file.
    QString path = folder.filePath("tallyo.db");
};

TEST_F(StartUp, MakesOneSelfContainedFileWithEveryTable)
{
    start();

    // The names that begin with sqlite belong to SQLite itself, so leaving them out makes 34 the
    // count of the program's own tables.
    EXPECT_EQ(
        valueOf(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"),
        34);
    EXPECT_EQ(valueOf("PRAGMA page_size"), 1024);
    EXPECT_EQ(valueOf("PRAGMA auto_vacuum"), 0);
    EXPECT_EQ(valueOf("PRAGMA journal_mode"), u"delete"_s);
    EXPECT_EQ(valueOf("PRAGMA synchronous"), 2);
    // A journal or a WAL beside the file would match this pattern too, so a single name shows that
    // the file needs nothing else.
    EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
}

TEST_F(StartUp, NeitherNeedsTheDataFilesNorWritesTheSecondTime)
{
    start();
    const QByteArray before = contentsOf(path);
    // With both data files gone, a second start that tried to read either of them would fail. The
    // byte comparison then shows that it did not write to the database either.
    QFile::remove(folder.filePath("createtables.xml"));
    QFile::remove(folder.filePath("seeddata.xml"));

    start();
    EXPECT_EQ(contentsOf(path), before);
    EXPECT_EQ(ExtraDao().getExtras().size(), 5);
}

TEST_F(StartUp, GivesAFileOfAnEarlierVersionWhatItLacksAndKeepsTheRest)
{
    start();
    Team team{.name = "Otago"};
    TeamDao().create(team);
    // Dropping the table drops its index with it, and setting user_version to 0 makes the file
    // count as one of an earlier version. The next start therefore has to bring back both the
    // table and matchinnings_by_match.
    ExtraDao().executeUpdate("DROP TABLE matchinnings");
    ExtraDao().executeUpdate("PRAGMA user_version = 0");

    start();
    EXPECT_EQ(
        valueOf("SELECT group_concat(name) FROM sqlite_master WHERE tbl_name = 'matchinnings'"),
        u"matchinnings,matchinnings_by_match"_s);
    EXPECT_EQ(TeamDao().getTeams().size(), 1);

    // The upgrade has to record that it was done. Otherwise this second start would upgrade again
    // and could change the bytes.
    const QByteArray upgraded = contentsOf(path);
    start();
    EXPECT_EQ(contentsOf(path), upgraded);
}

TEST_F(StartUp, NamesABadDataFileAndSucceedsOnceItIsMended)
{
    // A null part means that the file is deleted; otherwise every occurrence of part is replaced
    // by damaged. Changing "sql>" renames the opening and the closing tag together, so the XML
    // still parses and only the search for sql/statement fails, whereas removing "</sql>" alone
    // breaks the parse and gives a line number.
    const struct {
        const char* file;
        const char* part;
        const char* damaged;
        const char* cause;
    } cases[] = {
        {"createtables.xml", nullptr, nullptr, "No such file"},
        {"createtables.xml", "</sql>", "", "line "},
        {"createtables.xml", "sql>", "schema>", "sql/statement"},
        {"createtables.xml", "EXISTS zor (", "EXISTS (", "syntax error"},
        {"seeddata.xml", nullptr, nullptr, "No such file"},
        {"seeddata.xml", "</outs>", "</ins>", "line "},
        {"seeddata.xml", "outs>", "ins>", "data/outs/out"},
        {"seeddata.xml", ">5<", ">five<", "five"},
    };
    for (const auto& [name, part, damaged, cause] : cases) {
        SCOPED_TRACE(cause);
        // Without this, the database of the case before would be complete already, and a start
        // that finds it so does not read the data files.
        QFile::remove(path);
        const QString file = folder.filePath(name);
        if (part)
            write(file, contentsOf(file).replace(part, damaged));
        else
            QFile::remove(file);

        EXPECT_THAT(failureOfStart(), AllOf(HasSubstr(file.toStdString()), HasSubstr(cause)));
        // A failed start must not leave a connection to a half-made database behind, so even a
        // plain read throws.
        EXPECT_THROW((void)ExtraDao().getExtras(), DatabaseError);

        restoreDataFiles();
        start();
        // Each phase appears exactly once, so the failed start left no seed rows that the mended
        // one would have added to.
        EXPECT_EQ(valueOf("SELECT group_concat(id) FROM phasemaster"), u"1,2,3,4,5,6"_s);
    }
}

TEST_F(StartUp, StoresAnEmptySeedValueAsNothing)
{
    const QString file = folder.filePath("seeddata.xml");
    write(file, contentsOf(file).replace(">Penalty<", "><").replace(">5<", "><"));
    start();
    // The two empty values end up differently: the name becomes NULL, while the runs, a number,
    // become 0. Row 5 is the one that held both.
    EXPECT_EQ(valueOf("SELECT id FROM extramaster WHERE name IS NULL AND runs = 0"), 5);
}

TEST_F(StartUp, GivesAnEmptyFileEveryTable)
{
    // A file of no bytes is a valid empty database to SQLite, so start-up has to fill it as if it
    // had just made it.
    write(path, {});
    start();
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ballbyballdetail'"), 1);
}

TEST_F(StartUp, WritesNothingIntoADamagedFile)
{
    for (const support::Damage damage :
         {support::Damage::CutShortMidPage, support::Damage::CutShortByAByte,
          support::Damage::CutShortWithinARow, support::Damage::BitsFlippedInAPageOfBalls,
          support::Damage::IndexOutOfStepWithItsTable}) {
        SCOPED_TRACE(support::nameOf(damage));
        QFile::remove(path);
        start();
        storeBalls(120);
        // The connection is closed before the damage is done, so that the next start reads the
        // damaged bytes from the file and not pages it still has in memory.
        quit();
        support::damage(path, damage);
        const QByteArray damaged = contentsOf(path);

        // SQLite may find some damage at once; the rest its check finds before anything is written.
        std::string failure = "no failure";
        try {
            start();
            // start() can return while the check is still running, so damage may come to light
            // only here. This write has to wait for the check's answer and must fail without
            // reaching the file.
            Team team{.name = "Otago"};
            TeamDao().create(team);
        } catch (const DamagedFile& error) {
            failure = error.what();
        }
        EXPECT_THAT(failure, AnyOf(HasSubstr("damaged"), HasSubstr("malformed")));
        EXPECT_EQ(contentsOf(path), damaged);
    }
}

TEST_F(StartUp, WritesNothingOnceAStatementHasMetDamage)
{
    for (const support::Damage damage :
         {support::Damage::IndexOutOfStepWithItsTable, support::Damage::HeaderOverwritten}) {
        SCOPED_TRACE(support::nameOf(damage));
        QFile::remove(path);
        start();
        storeBalls(120);
        // The check passes while the file is still sound. Damage done after that can be found only
        // by a statement that runs into it, which is the path under test here.
        awaitCheck();
        support::damage(path, damage);
        const QByteArray damaged = contentsOf(path);

        // Taking back the last ball meets the damage. A team would not, but it goes in no more.
        EXPECT_THROW(ExtraDao().executeUpdate("DELETE FROM ballbyballdetail WHERE id = 120"),
                     DamagedFile);
        Team team{.name = "Otago"};
        EXPECT_THROW(TeamDao().create(team), DamagedFile);
        // The connection remembers the damage. That is why the team is refused although its own
        // insert would not touch the damaged part.
        EXPECT_TRUE(SQLConnectionManager::getConnection()->isDamaged());
        EXPECT_EQ(contentsOf(path), damaged);
    }
}

TEST_F(StartUp, TellsOfDamageWhetherAskedBeforeTheCheckFindsItOrAfter)
{
    start();
    storeBalls(120);
    quit();
    support::damage(path, support::Damage::BitsFlippedInAPageOfBalls);

    // Each round opens a Connection of its own on the same damaged file, so the second does not
    // profit from what the first found out. In the second round the listener is added when the
    // answer is already known, and it must still be told, exactly once.
    for (const bool askedFirst : {true, false}) {
        SCOPED_TRACE(askedFirst ? "asked before" : "asked after");
        Connection file(path);
        file.checkAlongside();
        QObject context;
        int told = 0;
        const auto ask = [&] { file.onTrouble(&context, [&told] { ++told; }); };
        if (askedFirst)
            ask();
        EXPECT_THROW(file.awaitCheck(), DamagedFile);
        if (!askedFirst)
            ask();
        // The notice reaches the listener as a posted event, and no event loop runs in this test,
        // so the events have to be delivered by hand before told is read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(told, 1);
    }
}

TEST_F(StartUp, StopsTheCheckWhenTheProgramEnds)
{
    start();
    // The check must last long enough to be caught part-way through; with a few balls it would be
    // over before the stop.
    storeManyBalls();
    quit();
    support::damage(path, support::Damage::BitsFlippedInAPageOfBalls);

    QObject context;
    int told = 0;
    // The order matters: soundness must expect a check and know its listener before FileCheck
    // starts, because the check may answer from its own thread at any time afterwards.
    const auto checking = [&](Soundness& soundness) {
        soundness.expectCheck({});
        soundness.onTrouble(&context, [&told] { ++told; });
        return std::make_unique<FileCheck>(path, soundness);
    };
    // The whole check, for the stop to be measured against.
    QElapsedTimer timer;
    timer.start();
    {
        Soundness soundness(path);
        // Declared after soundness, the check is destroyed first, so the object it reports to
        // outlives it.
        const auto check = checking(soundness);
        // Asking to write blocks until the check has answered, so the time taken up to here is
        // that of a complete check that ends in finding the damage.
        EXPECT_THROW(soundness.admitWriting(), DamagedFile);
    }
    const qint64 whole = timer.elapsed();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(told, 1);

    // Stopped before it starts or part-way through, it stops at once, and never gets to say that
    // the file is damaged.
    for (const qint64 after : {qint64(0), whole / 3}) {
        SCOPED_TRACE(after);
        told = 0;
        Soundness soundness(path);
        auto check = checking(soundness);
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        timer.restart();
        // Destroying the check stops it and waits for it to end, which is the time measured. If a
        // whole check takes 500 ms, this must take less than 100 ms.
        check.reset();
        EXPECT_LT(timer.elapsed(), whole / 5) << "of a check that takes " << whole << " ms";
        QCoreApplication::sendPostedEvents();
        // The file is damaged, so a check that ran on to its end would have raised this to 1.
        EXPECT_EQ(told, 0);
    }
}

TEST_F(StartUp, TheCheckWaitsForAnotherProgramThatHoldsTheFileAndSaysWhichOneDoesForGood)
{
    start();
    storeBalls(120);
    quit();
    // Damage that only the check finds.
    support::damage(path, support::Damage::IndexOutOfStepWithItsTable);
    const QByteArray damaged = contentsOf(path);

    // The first program holds the file for 0.7 seconds at a time, eight times over, and the check
    // gets its turn in between and finds the damage. The second holds it for 60 seconds, longer
    // than the check is willing to wait, so the failure is about the lock and not about damage.
    const struct {
        const char* holding;
        double seconds;
        int times;
        const char* failure;
    } cases[] = {
        {"a while at a time", 0.7, 8, "damaged"},
        {"for good", 60, 1, "so it could not be checked"},
    };
    for (const auto& [holding, seconds, times, failure] : cases) {
        SCOPED_TRACE(holding);
        // The program takes the file once start-up has read it, as the check begins.
        Connection file(path);
        QObject context;
        int told = 0;
        file.onTrouble(&context, [&told] { ++told; });
        QProcess other;
        holdFile(other, path, seconds, times);
        QElapsedTimer timer;
        timer.start();
        file.checkAlongside();

        std::string found = "no failure";
        try {
            // A write waits for the check to answer, so this one statement brings out either the
            // damage or the reason why the file could not be checked.
            file.execute("INSERT INTO teammaster (name) VALUES ('Otago')");
        } catch (const DatabaseError& error) {
            found = error.what();
        }
        EXPECT_THAT(found, HasSubstr(failure));
        // Only the program that holds the file for good gets past this. The message must give its
        // process number, so that the user knows which program to close.
        if (seconds > 5) {
            EXPECT_THAT(found, HasSubstr("locked by python3 (process " +
                                         std::to_string(other.processId()) + ")"));
            // Stopped while it waits, as when tallyo quits, the check stops at once.
            const qint64 waited = timer.elapsed();
            Soundness soundness(path);
            soundness.expectCheck({});
            auto stopped = std::make_unique<FileCheck>(path, soundness);
            std::this_thread::sleep_for(std::chrono::milliseconds(waited / 5));
            timer.restart();
            stopped.reset();
            EXPECT_LT(timer.elapsed(), waited / 10) << "of a wait of " << waited << " ms";
        }
        QCoreApplication::sendPostedEvents();
        // Both endings count as trouble, so the listener hears once of a file found damaged and
        // once of a file that could not be checked.
        EXPECT_EQ(told, 1);
        other.kill();
        other.waitForFinished();
        EXPECT_EQ(contentsOf(path), damaged);
    }
}

TEST_F(StartUp, TakesBackTheTransactionInWhichDamageIsMet)
{
    start();
    storeBalls(120);
    // The check has to finish on the sound file first. Otherwise it could find the damage itself,
    // before the transaction has written anything that needs taking back.
    awaitCheck();
    support::damage(path, support::Damage::IndexOutOfStepWithItsTable);
    const QByteArray damaged = contentsOf(path);
    {
        DbTransaction ball;
        Team team{.name = "Otago"};
        // This insert succeeds, so the transaction has a change of its own to take back. If it
        // were kept when the delete fails, the bytes compared below would differ.
        TeamDao().create(team);
        EXPECT_THROW(ExtraDao().executeUpdate("DELETE FROM ballbyballdetail WHERE id = 120"),
                     DamagedFile);
    }
    // A transaction left open would go on holding the file from the rescue, its journal beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
    EXPECT_EQ(contentsOf(path), damaged);
    EXPECT_TRUE(SQLConnectionManager::getConnection()->isDamaged());
}

// A file in WAL mode becomes one file again at its first write, which SQLite can do only while no
// other connection has the file open: the check's own among them.
TEST_F(StartUp, TellsWhatTheCheckFoundOnlyOnceItHasLetGoOfTheFile)
{
    start();
    storeBalls(10);
    quit();
    {
        Connection file(path);
        file.execute("PRAGMA journal_mode = WAL");
        file.execute("INSERT INTO teammaster (name) VALUES ('Otago')");
    }
    // SQLite normally takes in the WAL and removes it when the last connection closes. The test
    // needs one that is still there, so that changing the journal mode has real work to do.
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);

    QString modeOnceSound;
    Soundness soundness(path);
    soundness.expectCheck([&] {
        // Told on the check's thread, with a connection of its own that waits for nobody.
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(path);
            // With no time to wait, the change of mode fails at once if the check still has the
            // file open, instead of passing because the check let go a moment later.
            other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
            QSqlQuery query(other);
            // If a step fails, the error text is kept in place of the mode, so the comparison at
            // the end shows the reason.
            modeOnceSound =
                other.open() && query.exec("PRAGMA journal_mode = DELETE") && query.next()
                    ? query.value(0).toString()
                    : query.lastError().text();
        }
        // Qt wants the connection removed only when no QSqlDatabase or QSqlQuery uses it any more,
        // hence the block above that ends both first.
        QSqlDatabase::removeDatabase("other");
    });
    {
        // The check's thread writes modeOnceSound. The block ends the check before the test reads
        // the value, so the two do not meet.
        const FileCheck check(path, soundness);
        soundness.admitWriting();
    }
    EXPECT_EQ(modeOnceSound, u"delete"_s);
}

TEST_F(StartUp, WritesNothingIntoAFileInWalModeUntilItIsFoundSound)
{
    const QString wal = path + "-wal";
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "damaged" : "sound");
        // The pattern takes in the WAL of the round before. Left in place, it would lie beside a
        // new database that it does not belong to.
        for (const QString& file : QDir(folder.path()).entryList({"tallyo*"}))
            QFile::remove(folder.filePath(file));
        start();
        storeBalls(120);
        quit();
        if (damaged)
            support::damage(path, support::Damage::BitsFlippedInAPageOfBalls);
        // Another program turned the file to WAL mode, and stored a team in the WAL.
        {
            Connection file(path);
            file.execute("PRAGMA journal_mode = WAL");
            file.execute("INSERT INTO teammaster (name) VALUES ('Otago')");
        }
        ASSERT_GT(QFileInfo(wal).size(), 0);
        // Both files are recorded because a commit in WAL mode may sit in the WAL alone, so
        // comparing only the database would not show a team that was stored there.
        const QByteArray found = contentsOf(path);
        const QByteArray walFound = contentsOf(wal);

        std::string failure = "no failure";
        try {
            start();
            Team team{.name = "Canterbury"};
            TeamDao().create(team);
        } catch (const DamagedFile& error) {
            failure = error.what();
        }
        if (damaged) {
            EXPECT_THAT(failure, HasSubstr("damaged"));
            // Closing is part of what is tested: it is when SQLite would otherwise copy the WAL
            // into the file and delete it, so the bytes are compared only afterwards.
            quit();
            EXPECT_EQ(contentsOf(path), found);
            EXPECT_EQ(contentsOf(wal), walFound);
            continue;
        }
        // Found sound, it takes in its WAL and keeps to a rollback journal.
        EXPECT_EQ(failure, "no failure");
        EXPECT_EQ(valueOf("PRAGMA journal_mode"), u"delete"_s);
        // group_concat takes the rows in the order in which they reach it, so the inner query
        // sorts them. Otago comes from the WAL and Canterbury from this run, which shows that the
        // WAL was taken in and not dropped.
        EXPECT_EQ(
            valueOf("SELECT group_concat(name) FROM (SELECT name FROM teammaster ORDER BY id)")
                .toString(),
            u"Otago,Canterbury"_s);
        quit();
        EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
    }
}

/// Has the process killed as SQLite is about to remove the journal of a commit: all of the
/// transaction's pages, its first among them, are in the file by then.
void killOnRemovingAJournal()
{
    // SQLite keeps the pointer that is registered, so the copy must be static, and xDelete is a
    // plain function pointer, so the lambda cannot capture and the original function is static
    // too. Registering with 1 makes the copy the default for connections opened from then on. This
    // affects the whole process, which is why it is called only within death tests, whose child
    // process ends with it.
    static sqlite3_vfs killing = *sqlite3_vfs_find(nullptr);
    static const auto remove = killing.xDelete;
    killing.zName = "killing";
    killing.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncFolder) {
        if (std::string_view(name).ends_with("-journal"))
            std::raise(SIGKILL);
        return remove(vfs, name, syncFolder);
    };
    sqlite3_vfs_register(&killing, 1);
}

TEST_F(StartUp, AppliesOnlyTheFilesOwnJournalAndKeepsTheFileAsFoundUntilItIsFoundSound)
{
    // Another run is killed while it stores 300 balls: it leaves a journal of what they overwrote,
    // or a WAL of the balls that it committed there, or, killed as its commit ends, a journal
    // whose first page the file holds already. Killed while it changes every ball in its place, it
    // leaves a journal that keeps no first page.
    enum class Crash { WhileStoring, AsTheCommitEnds, InWalMode, WhileChanging };
    // The crash happens in the child process of EXPECT_EXIT, so the test itself lives on and finds
    // on disk what a killed run leaves. The test's own connection has to be closed before this is
    // called, since a child must not go on using a SQLite connection opened by its parent.
    const auto crash = [&](Crash how) {
        const auto storeAndCrash = [&] {
            // This must come before start(), because a connection keeps the VFS that was the
            // default when it was opened.
            if (how == Crash::AsTheCommitEnds)
                killOnRemovingAJournal();
            start();
            Connection& file = *SQLConnectionManager::getConnection();
            // The check has a connection of its own, and the journal mode can change only once
            // that one is closed.
            file.awaitCheck();
            file.execute(how == Crash::InWalMode ? "PRAGMA journal_mode = WAL"
                                                 : "PRAGMA journal_mode = DELETE");
            // Balls that do not fit in memory go into the file before the commit.
            file.execute(how == Crash::WhileChanging ? "PRAGMA cache_size = 2"
                                                     : "PRAGMA cache_size = 10");
            // storeBalls() opens a transaction inside this one, so its commit is not final. Only
            // this outer one decides whether the balls stay.
            DbTransaction balls;
            if (how == Crash::WhileChanging)
                file.execute("UPDATE ballbyballdetail SET batting_team_name = 'Ogato'");
            else
                storeBalls(300);
            // Where the commit is skipped, the process dies with the transaction open. In
            // AsTheCommitEnds the commit itself raises the signal, as the journal is removed; in
            // InWalMode it completes, and the line after it kills the process.
            if (how != Crash::WhileStoring && how != Crash::WhileChanging)
                balls.commit();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(storeAndCrash(), testing::KilledBySignal(SIGKILL), "");
    };
    enum class Outcome { Applied, LeftAsItIs, Damaged };
    // Each case is a history to replay. "An early journal beside a fuller backup" stores 100
    // balls, crashes while adding 300 and keeps that journal; the file then grows to 300, and the
    // early journal is put back beside the backup of 300. Start-up must refuse to apply it, and
    // the file must still hold 300 balls.
    const struct {
        const char* name;
        Crash crash;
        int ballsAtCrash;           ///< 100 or 300, and then the file goes on to the other
        std::optional<int> backup;  ///< the balls of a backup put in the file's place
        bool copiedAsTheReadmeSays; ///< the backups, and the file is one as it crashes
        bool throughLinks;
        Outcome outcome;
        int balls; ///< of the file in the end
    } cases[] = {
        {"its own journal", Crash::WhileStoring, 300, {}, false, false, Outcome::Applied, 300},
        {"its own journal, which keeps no first page",
         Crash::WhileChanging,
         300,
         {},
         false,
         false,
         Outcome::Applied,
         300},
        {"its own journal, its first page in the file anew",
         Crash::AsTheCommitEnds,
         300,
         {},
         false,
         false,
         Outcome::Applied,
         300},
        {"a later journal beside an earlier backup", Crash::WhileStoring, 300, 100, false, false,
         Outcome::LeftAsItIs, 100},
        // Only one transaction apart, so that their change counters are too.
        {"an early journal beside a fuller backup", Crash::WhileStoring, 100, 300, false, false,
         Outcome::LeftAsItIs, 300},
        {"an early journal that keeps no first page, beside a fuller backup", Crash::WhileChanging,
         100, 300, false, false, Outcome::LeftAsItIs, 300},
        // Each copy is a new file, its change counter that of one transaction.
        {"a later journal beside an earlier backup, copied as the README says", Crash::WhileStoring,
         300, 100, true, false, Outcome::LeftAsItIs, 100},
        {"a later WAL beside an earlier backup", Crash::InWalMode, 300, 100, false, false,
         Outcome::Damaged, 100},
        // SQLite looks for the journal beside the file that the links lead to.
        {"a later journal through a link to a link in another folder", Crash::WhileStoring, 300,
         100, false, true, Outcome::LeftAsItIs, 100},
    };
    for (const auto& [name, crashing, ballsAtCrash, backup, copiedAsTheReadmeSays, throughLinks,
                      outcome, balls] : cases) {
        SCOPED_TRACE(name);
        QDir(folder.filePath("elsewhere")).removeRecursively();
        for (const QString& file : QDir(folder.path()).entryList({"tallyo*"}))
            QFile::remove(folder.filePath(file));
        const QString file = throughLinks ? folder.filePath("elsewhere/kept/tallyo.db") : path;
        if (throughLinks) {
            ASSERT_TRUE(QDir(folder.path()).mkpath("elsewhere/kept"));
            ASSERT_TRUE(QFile::link("elsewhere/via.db", path));
            ASSERT_TRUE(QFile::link("kept/tallyo.db", folder.filePath("elsewhere/via.db")));
            // A link that leads to no file is refused at start-up, so an empty file has to lie at
            // its end. SQLite fills it like a new one.
            write(file, {});
        }
        const auto filesBeside = [&file] {
            return QFileInfo(file).dir().entryList({"tallyo*"}, QDir::AllEntries | QDir::Hidden);
        };
        std::map<int, QByteArray> backups;
        // The backup is filed under the number of balls it holds. VACUUM INTO needs the open
        // connection and refuses a target that already has content, so the old copy is removed
        // first; the plain way closes the connection and takes the bytes of the file itself.
        const auto backUp = [&, &asTheReadmeSays = copiedAsTheReadmeSays](int held) {
            const QString copy = folder.filePath("copy.db");
            if (asTheReadmeSays) {
                QFile::remove(copy);
                ExtraDao().executeUpdate(u"VACUUM INTO '%1'"_s.arg(copy));
            }
            quit();
            backups[held] = contentsOf(asTheReadmeSays ? copy : file);
        };
        start();
        storeBalls(100);
        backUp(100);
        // For a crash at 300 balls, both backups are made beforehand. Writing the last one back
        // changes nothing for a plain copy, but with VACUUM INTO it makes the crash happen on the
        // vacuumed file.
        if (ballsAtCrash == 300) {
            start();
            storeBalls(200);
            backUp(300);
            write(file, backups[300]);
        }
        crash(crashing);
        const QString wal = file + "-wal";
        // A crash leaves either a WAL or a rollback journal, so whichever is there is the one that
        // the rest of the case follows.
        const QString left = QFileInfo::exists(wal) ? wal : file + "-journal";
        ASSERT_GT(QFileInfo(left).size(), 0);
        const QByteArray leftAtCrash = contentsOf(left);
        // For a crash at 100 balls, start() first uses up the journal and brings the file back to
        // 100. It then grows to 300 and is backed up, and the saved bytes of the old journal are
        // put back beside it.
        if (ballsAtCrash == 100) {
            start();
            storeBalls(200);
            backUp(300);
            write(left, leftAtCrash);
        }
        // Without a backup, the file stays as the crash left it and the journal or WAL is its own.
        if (backup)
            write(file, backups[*backup]);
        const QByteArray found = contentsOf(file);
        const QStringList beside = filesBeside();

        std::string failure = "no failure";
        std::optional<ForeignJournal> foreign;
        try {
            start();
            awaitCheck();
        } catch (const ForeignJournal& error) {
            foreign = error;
        } catch (const DamagedFile& error) {
            failure = error.what();
        }
        // Opens the file twice over if need be: this is called once the leftovers have been moved
        // aside, and the count must be that of the file alone.
        const auto ballsAfterStart = [&, &inTheEnd = balls] {
            start();
            awaitCheck();
            EXPECT_EQ(valueOf("SELECT COUNT(*) FROM ballbyballdetail"), inTheEnd);
        };
        switch (outcome) {
        case Outcome::Applied:
            // Its own journal takes back the balls of the run that was killed, and nothing is
            // kept.
            EXPECT_FALSE(foreign);
            EXPECT_EQ(failure, "no failure");
            // The run that was killed had added 300 balls or renamed the team in all of them. The
            // count alone shows the first taken back: 300 and not 600.
            EXPECT_EQ(valueOf("SELECT COUNT(*) FROM ballbyballdetail"), balls);
            EXPECT_FALSE(InitDatabase(path).keepsCopies());
            EXPECT_EQ(filesBeside(), QStringList{"tallyo.db"});
            break;
        case Outcome::LeftAsItIs: {
            // Neither is touched, nor copied, and the scorer is told how many balls the file
            // holds alone.
            ASSERT_TRUE(foreign);
            EXPECT_THAT(foreign->what(), AllOf(HasSubstr(path.toStdString()),
                                               HasSubstr("the journal beside it is not its own")));
            // The path must be that of the journal itself with all links resolved; beside the link
            // that was opened there is no such file to move aside.
            EXPECT_EQ(foreign->journal(), QFileInfo(left).canonicalFilePath());
            EXPECT_EQ(foreign->balls(), balls);
            EXPECT_EQ(contentsOf(file), found);
            EXPECT_EQ(contentsOf(left), leftAtCrash);
            EXPECT_EQ(filesBeside(), beside);
            // Where they cannot be counted, it says why.
            {
                // A file where the temporary folder should be.
                const QString missing = folder.filePath("no folder");
                write(missing, "not a folder");
                const QByteArray usualTemporary = qgetenv("TMPDIR");
                // The guard also runs when an ASSERT below returns early, so the tests that follow
                // get the usual temporary folder back.
                const auto restoreTemporary =
                    qScopeGuard([&] { qputenv("TMPDIR", usualTemporary); });
                qputenv("TMPDIR", QFile::encodeName(missing));
                foreign.reset();
                try {
                    start();
                } catch (const ForeignJournal& error) {
                    foreign = error;
                }
                ASSERT_TRUE(foreign);
                // No count is not the same as a count of 0: the refusal still stands, and
                // uncounted() says why the number is unknown, naming the folder that could not be
                // used.
                EXPECT_EQ(foreign->balls(), std::nullopt);
                EXPECT_THAT(foreign->uncounted().toStdString(), HasSubstr(missing.toStdString()));
            }
            EXPECT_EQ(contentsOf(file), found);
            // Once the journal is moved aside, the file opens as it is.
            ASSERT_TRUE(QFile::rename(left, left + ".aside"));
            ballsAfterStart();
            break;
        }
        case Outcome::Damaged: {
            EXPECT_FALSE(foreign);
            EXPECT_THAT(failure, AnyOf(HasSubstr("damaged"), HasSubstr("malformed")));
            const QString kept = file + ".as-found/";
            // The copy was made before SQLite got to work on the file, so it holds the database
            // and its WAL exactly as they were found, and it stays because the check did not find
            // the file sound.
            EXPECT_TRUE(InitDatabase(path).keepsCopies());
            EXPECT_EQ(JournalCopy::keptOf(file), QStringList{file + ".as-found"});
            EXPECT_EQ(contentsOf(kept + "tallyo.db"), found);
            EXPECT_EQ(contentsOf(kept + QFileInfo(left).fileName()), leftAtCrash);

            // Put back, the file is as it was backed up. A WAL is neither taken in nor removed
            // while the file is damaged, so it goes aside with it.
            quit();
            EXPECT_EQ(contentsOf(left), leftAtCrash);
            // The WAL has to go aside before the kept database returns. Otherwise the next start
            // would find the same pair again and meet the same damage.
            ASSERT_TRUE(QFile::rename(left, left + ".aside"));
            ASSERT_TRUE(QFile::remove(file));
            ASSERT_TRUE(QFile::rename(kept + "tallyo.db", file));
            ballsAfterStart();
            break;
        }
        }
    }
}

TEST_F(StartUp, AppliesTheJournalOfAFirstStartOnlyToTheFileThatItMade)
{
    // This makes a complete database of 100 balls that has nothing to do with the first start that
    // is killed below. It plays the backup that comes to lie beside a strange journal.
    start();
    storeBalls(100);
    quit();
    const QByteArray backup = contentsOf(path);
    ASSERT_TRUE(QFile::remove(path));
    // Killed as the commit of its tables ends, it leaves a journal that cuts the file to nothing.
    const auto firstStart = [this] {
        killOnRemovingAJournal();
        start();
    };
    EXPECT_EXIT(firstStart(), testing::KilledBySignal(SIGKILL), "");
    const QByteArray journal = contentsOf(path + "-journal");
    ASSERT_FALSE(journal.isEmpty());

    write(path, backup);
    // Applied to the backup, this journal would cut it to nothing and lose the 100 balls, so the
    // start must refuse and leave both files byte for byte as they are.
    EXPECT_THROW(start(), ForeignJournal);
    EXPECT_EQ(contentsOf(path), backup);
    EXPECT_EQ(contentsOf(path + "-journal"), journal);

    // Beside the file that it made, it takes back what it began, and the start begins again.
    ASSERT_TRUE(QFile::remove(path) && QFile::remove(path + "-journal"));
    const auto madeAgain = [this] {
        killOnRemovingAJournal();
        start();
    };
    EXPECT_EXIT(madeAgain(), testing::KilledBySignal(SIGKILL), "");
    // Both files must have content for the test to mean anything: the commit had written its
    // pages, and the journal that would undo them was still there.
    ASSERT_GT(QFileInfo(path).size(), 0);
    ASSERT_GT(QFileInfo(path + "-journal").size(), 0);
    start();
    awaitCheck();
    EXPECT_EQ(valueOf("SELECT group_concat(id) FROM phasemaster"), u"1,2,3,4,5,6"_s);
    quit();
    EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
}

TEST_F(StartUp, KeepsACopyBesideThoseOfEarlierStartsUntilACheckFindsTheFileSound)
{
    start();
    storeBalls(100);
    quit();
    const QByteArray file = contentsOf(path);
    const QByteArray journal = "the journal of a crash";
    write(path + "-journal", journal);
    // Starts that were killed, or quit, before their check answered: one while it copied.
    const QString older = path + ".as-found";
    const QString unfinished = path + ".as-found.part";
    for (const QString& folder : {older, unfinished})
        ASSERT_TRUE(QDir().mkdir(folder));
    write(older + "/tallyo.db", "the file as an earlier start found it");
    write(older + "/tallyo.db-journal", "the journal that lay beside it");
    write(unfinished + "/tallyo.db-journal", "half a journal");

    const std::shared_ptr<const JournalCopy> copies = JournalCopy::ofJournalBeside(path);
    ASSERT_NE(copies, nullptr);
    // The newest copy comes first. The name without a number was taken by the earlier start, so
    // the new copy gets 2, and the earlier one keeps its contents.
    EXPECT_EQ(JournalCopy::keptOf(path), (QStringList{path + ".as-found-2", older}));
    EXPECT_EQ(contentsOf(path + ".as-found-2/tallyo.db"), file);
    EXPECT_EQ(contentsOf(path + ".as-found-2/tallyo.db-journal"), journal);
    EXPECT_EQ(contentsOf(older + "/tallyo.db"), "the file as an earlier start found it");
    EXPECT_EQ(contentsOf(older + "/tallyo.db-journal"), "the journal that lay beside it");
    // The ending .part marks a copy that was never completed. It is cleared away, since half a
    // journal is of no use to anybody.
    EXPECT_FALSE(QFileInfo::exists(unfinished));

    // Killed before SQLite applied the journal, the next start finds both as they were kept; once
    // it has changed the file, they are copied again.
    (void)JournalCopy::ofJournalBeside(path);
    // The file and the journal equal the newest copy, so no third one is made. Repeated crashes at
    // this point do not fill the disk.
    EXPECT_EQ(JournalCopy::keptOf(path).size(), 2);
    write(path + "-journal", journal + " and more");
    (void)JournalCopy::ofJournalBeside(path);
    EXPECT_EQ(JournalCopy::keptOf(path).size(), 3);
    EXPECT_EQ(contentsOf(path + ".as-found-3/tallyo.db-journal"), journal + " and more");

    // Found sound, the file needs none of them, whichever start made them; nor does it once the
    // scorer has put one back.
    write(path + "-journal", journal);
    // The first round starts with the copies made above, the second with those made at the end of
    // the first. In the second, one folder has lost its database, as after a scorer moved it out,
    // and must be removed all the same.
    for (const bool putBack : {false, true}) {
        SCOPED_TRACE(putBack ? "one put back" : "none put back");
        if (putBack) {
            ASSERT_TRUE(QFile::rename(older + "/tallyo.db", path + ".unused"));
        }
        start();
        awaitCheck();
        quit();
        // Folders are listed too, so a copy left behind under any number would show up here. The
        // file moved out as .unused is not a copy any more and must stay.
        EXPECT_EQ(QDir(folder.path()).entryList({"tallyo.db*"}, QDir::AllEntries | QDir::Hidden),
                  QStringList{"tallyo.db"} +
                      (putBack ? QStringList{"tallyo.db.unused"} : QStringList()));
        for (const QString& folder : {older, path + ".as-found-2"}) {
            ASSERT_TRUE(QDir().mkdir(folder));
            write(folder + "/tallyo.db-journal", "a journal");
        }
        write(older + "/tallyo.db", "a file");
    }
}

TEST_F(StartUp, TriesTheWaysBackOnCopiesOfItsOwnAndSaysWhyWhenItCannot)
{
    start();
    storeBalls(120);
    quit();
    // The file as an earlier start found it, with a journal that SQLite takes for none.
    const QString kept = path + ".as-found";
    ASSERT_TRUE(QDir().mkdir(kept));
    ASSERT_TRUE(QFile::copy(path, kept + "/tallyo.db"));
    write(kept + "/tallyo.db-journal", "not a journal");
    support::damage(path, support::Damage::BitsFlippedInAPageOfBalls);
    // Lists each file with a hash of its contents, so that two lists are equal only if no file was
    // added, removed or altered. Empty folders do not show.
    const auto everything = [this] {
        QStringList files;
        for (QDirIterator file(folder.path(), QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();)
            files.append(file.next() + ": " + QString::number(qHash(contentsOf(file.filePath()))));
        return files;
    };
    const QStringList documents = everything();
    // The only way back expected is the kept database by itself, with all its 120 balls. The
    // journal beside it is no real one, so it offers no second way.
    const WayBack alone{{kept + "/tallyo.db"}, 120};
    EXPECT_EQ(bestWayBack(path), alone);

    const QString temporary = folder.filePath("temporary");
    const QByteArray usualTemporary = qgetenv("TMPDIR");
    const auto restoreTemporary = qScopeGuard([&] { qputenv("TMPDIR", usualTemporary); });
    ASSERT_TRUE(QDir().mkdir(temporary));
    // With a temporary folder of its own, the test can see what is left behind there without
    // mixing it up with files of other programs.
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const auto inTemporary = [&] {
        return QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };

    // Asked to stop, it has nothing to say.
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before the call, so nothing is returned and nothing may remain in the
    // temporary folder.
    EXPECT_EQ(bestWayBack(path, stop.get_token()), std::nullopt);
    EXPECT_THAT(inTemporary(), IsEmpty());

    // Killed while it tries them, it leaves what it tried them on, and nothing else.
    const auto killedWhileTrying = [&] {
        std::jthread trying([&] { (void)bestWayBack(path); });
        // Waits until the first file or folder appears, so that the kill falls in the midst of the
        // work and not before it.
        while (inTemporary().isEmpty())
            std::this_thread::yield();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(killedWhileTrying(), testing::KilledBySignal(SIGKILL), "");
    // The pattern leaves out paths that begin with the temporary folder. What remains must be the
    // same as before, so the copies were tried there and the originals not touched.
    EXPECT_EQ(everything().filter(QRegularExpression("^(?!" + temporary + ")")), documents);
    // What the killed run left in the temporary folder must not get in the way of the next
    // attempt.
    EXPECT_EQ(bestWayBack(path), alone);
    ASSERT_TRUE(QDir(temporary).removeRecursively() && QDir().mkdir(temporary));

    // A temporary folder without room.
    const support::SmallDisk small(temporary, 16 << 10);
    if (!small.problem().isEmpty())
        GTEST_SKIP() << small.problem().toStdString();
    std::string failure = "no failure";
    try {
        (void)bestWayBack(path);
    } catch (const DatabaseError& error) {
        failure = error.what();
    }
    // The failure names the file that was being copied as well as the cause, since the disk that
    // is full is not the one that the file lies on.
    EXPECT_THAT(failure, AllOf(HasSubstr((kept + "/tallyo.db").toStdString()),
                               HasSubstr("No space left on device")));
    EXPECT_THAT(inTemporary(), IsEmpty());
    EXPECT_EQ(everything(), documents);
}

TEST_F(StartUp, LeavesAFileWithAJournalAsItIsWhenTheDiskHasNoRoomForTheirCopy)
{
    // A file of three chunks of the copy's, and a journal beside it that SQLite is never to see.
    start();
    ExtraDao().executeUpdate(u"CREATE TABLE ballast (bytes BLOB)"_s);
    // zeroblob(3 << 20) stores 3 MiB of zeros, so with the other pages the file is longer than
    // three chunks of 1 MiB and its copy has a first and a last chunk that can fail separately.
    ExtraDao().executeUpdate(u"INSERT INTO ballast VALUES (zeroblob(3 << 20))"_s);
    quit();
    const QByteArray file = contentsOf(path);
    const QByteArray journal(8 << 10, 'j');
    constexpr qint64 chunk = 1 << 20;

    // The room follows the order of copying, journal first. With a journal of 8 KiB, 4 KiB stops
    // the journal's copy, 8 KiB and half a chunk let it through but stop the first chunk of the
    // file, and half a chunk less than both files need stops the last.
    const struct {
        const char* fills;
        qint64 room;
    } cases[] = {
        {"the journal's copy", journal.size() / 2},
        {"the first chunk of the file's", journal.size() + chunk / 2},
        // Where Qt takes what fits and says nothing.
        {"the last chunk of the file's", journal.size() + file.size() - chunk / 2},
    };
    for (const auto& [fills, room] : cases) {
        SCOPED_TRACE(fills);
        const QString disk = folder.filePath("disk");
        // The originals lie on the same disk, so it has to hold them and the room for the copy.
        const support::SmallDisk small(disk, file.size() + journal.size() + room);
        if (!small.problem().isEmpty())
            GTEST_SKIP() << small.problem().toStdString();
        path = disk + "/tallyo.db";
        write(path, file);
        write(path + "-journal", journal);
        // write() does not look at how much was written. If the disk was too small even for the
        // originals, the case ends here and not with a misleading failure below.
        ASSERT_EQ(contentsOf(path + "-journal"), journal);

        EXPECT_THAT(failureOfStart(),
                    AllOf(HasSubstr(path.toStdString()), HasSubstr("No space left on device")));
        EXPECT_EQ(contentsOf(path), file);
        EXPECT_EQ(contentsOf(path + "-journal"), journal);
        // The unfinished copy must be cleared away, or it would go on taking up the room that is
        // already short.
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{"tallyo.db", "tallyo.db-journal"}));
    }
}

TEST_F(StartUp, LeavesAFileOfANewerVersionAsItIs)
{
    const auto setHeaderByte = [this](int offset, char value) {
        QFile file(path);
        // ReadWrite leaves the rest of the file in place, where WriteOnly would empty it. Only one
        // byte is replaced.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(QByteArray(1, value));
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"tables of a newer version",
         [] {
             // One more than the version that this program writes is enough to count as newer, so
             // the test holds whatever the number is.
             const int version = valueOf("PRAGMA user_version").toInt();
             ExtraDao().executeUpdate(u"PRAGMA user_version = %1"_s.arg(version + 1));
             quit();
         }},
        // The versions of SQLite's format that writing the file takes, and reading it.
        {"a newer format",
         [&] {
             quit();
             setHeaderByte(18, 3);
         }},
        {"a newer format to read",
         [&] {
             quit();
             setHeaderByte(19, 3);
         }},
    };
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        QFile::remove(path);
        start();
        make();
        const QByteArray newer = contentsOf(path);

        std::string failure = "no failure";
        try {
            start();
        } catch (const NewerFile& error) {
            failure = error.what();
        }
        EXPECT_THAT(failure, AllOf(HasSubstr(path.toStdString()),
                                   HasSubstr("made by a newer version of tallyo")));
        EXPECT_EQ(contentsOf(path), newer);
        EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
    }
}

TEST_F(StartUp, LeavesAFileThatIsNoDatabaseUntouched)
{
    const QByteArray letter = "Dear Sir, the pavilion roof is leaking again.";
    // There is no SQLite header in these bytes, so the start must fail, and it must not take the
    // letter for a database that it may fill.
    write(path, letter);
    EXPECT_THAT(failureOfStart(),
                AllOf(HasSubstr(path.toStdString()), HasSubstr("not a database")));
    EXPECT_EQ(contentsOf(path), letter);
}

TEST_F(StartUp, RefusesWhatIsNoFileWithoutOpeningIt)
{
    const struct {
        const char* name;
        std::function<void()> make;
        std::string cause;
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }, "it is a folder, not a file"},
        {"a link to a device", [&] { ASSERT_TRUE(QFile::link("/dev/null", path)); },
         "it is a device, not a file"},
        // A file made where the link points would pass for the scorer's own, with no match in it.
        {"a link that leads to no file", [&] { ASSERT_TRUE(QFile::link("gone.db", path)); },
         "/gone.db, which leads to no file"},
        {"links that lead round in a circle",
         [&] {
             ASSERT_TRUE(QFile::link("round.db", path));
             ASSERT_TRUE(QFile::link("tallyo.db", QFileInfo(path).path() + "/round.db"));
         },
         "which leads to no file"},
        // Opening one waits until another program opens it to write.
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0644), 0); },
         "it is a named pipe, not a file"},
        // So would opening it as the journal of the file.
        {"a named pipe in the journal's place",
         [&] {
             write(path, "A page of notes.");
             ASSERT_EQ(mkfifo(QFile::encodeName(path + "-journal"), 0644), 0);
         },
         "tallyo.db-journal beside it is a named pipe, not a file"},
        {"a folder in the place of the WAL",
         [&] {
             write(path, "A page of notes.");
             ASSERT_TRUE(QDir().mkdir(path + "-wal"));
         },
         "tallyo.db-wal beside it is a folder, not a file"},
    };
    for (const auto& [name, make, cause] : cases) {
        SCOPED_TRACE(name);
        // Each case gets a folder named after it, so that a pipe or a link made by one is not in
        // the way of the next.
        ASSERT_TRUE(QDir(folder.path()).mkdir(name));
        path = folder.filePath(name + u"/tallyo.db"_s);
        make();
        const QDir around(QFileInfo(path).path());
        // System adds what Qt otherwise leaves out of a listing, such as pipes, devices and links
        // that lead nowhere, and those are just what these cases make.
        const auto everything = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
        const QStringList before = around.entryList(everything);
        // isFile() follows links, so only the cases with a real file keep its bytes. The others
        // keep a null array, which also spares the test from opening a pipe and waiting for a
        // writer.
        const QByteArray bytes = QFileInfo(path).isFile() ? contentsOf(path) : QByteArray();

        // A message without "SQL" shows that the refusal came from a look at the path and not from
        // SQLite after it had tried to open it.
        EXPECT_THAT(failureOfStart(),
                    AllOf(HasSubstr(path.toStdString()), HasSubstr(cause), Not(HasSubstr("SQL"))));
        EXPECT_EQ(around.entryList(everything), before);
        if (bytes.isNull()) {
            // A link that led to no file must still lead to none: the start has not made one at
            // its end.
            EXPECT_FALSE(QFileInfo(path).isFile());
        } else {
            EXPECT_EQ(contentsOf(path), bytes);
        }
    }
}

TEST_F(StartUp, SaysAtOnceThatTheFileOrItsFolderCannotBeWrittenTo)
{
    using support::readOnly;
    using support::searchable;
    using support::writable;
    const struct {
        const char* name;
        QString file;
        QString link;
        bool fileWritable;
        bool folderWritable;
        const char* cause;
    } cases[] = {
        {"the file", "a/tallyo.db", {}, false, true, "the file cannot be written to"},
        // SQLite cannot make the journal that it stores each ball by.
        {"its folder",
         "b/tallyo.db",
         {},
         true,
         false,
         "the folder it lies in cannot be written to"},
        {"the folder of the file that a link leads to", "c/kept/tallyo.db", "c/tallyo.db", true,
         false, "the folder it lies in cannot be written to"},
    };
    // A QTemporaryDir is open to its owner alone, so another user would fail to get in at all and
    // never reach the permission under test.
    QFile(folder.path()).setPermissions(writable | searchable);
    for (const auto& [name, file, link, fileWritable, folderWritable, cause] : cases) {
        SCOPED_TRACE(name);
        const QString real = folder.filePath(file);
        ASSERT_TRUE(QDir(folder.path()).mkpath(QFileInfo(real).path()));
        path = real;
        start();
        quit();
        if (!link.isEmpty()) {
            path = folder.filePath(link);
            // The link holds a relative path: from the folder c, the file c/kept/tallyo.db is
            // kept/tallyo.db.
            ASSERT_TRUE(QFile::link(QFileInfo(path).dir().relativeFilePath(real), path));
        }
        // Climbs from the file's folder up to the test's own and opens each on the way. The folder
        // of the file gets its final permissions only afterwards, since this loop would undo them.
        for (QDir up(QFileInfo(real).path()); up != QDir(folder.path()); up.cdUp())
            ASSERT_TRUE(QFile(up.path()).setPermissions(writable | searchable));
        ASSERT_TRUE(QFile(real).setPermissions(fileWritable ? writable : readOnly));
        // The folder stays searchable even where it is read-only. The file in it can then be
        // reached, and the only obstacle is that no journal can be made beside it.
        ASSERT_TRUE(QFile(QFileInfo(real).path())
                        .setPermissions((folderWritable ? writable : readOnly) | searchable));
        const QByteArray before = contentsOf(real);

        std::string failure = "no failure";
        asSomebodyElse([&] {
            try {
                start();
            } catch (const UnwritableFile& error) {
                failure = error.what();
            }
        });
        // The message names the path that was opened, which is the link where there is one,
        // although the obstacle lies at the folder that the link leads to.
        EXPECT_THAT(failure, AllOf(HasSubstr(path.toStdString()), HasSubstr(cause)));
        EXPECT_EQ(contentsOf(real), before);
        EXPECT_EQ(QFileInfo(real).dir().entryList(QDir::Files), QStringList{"tallyo.db"});
    }
}

TEST_F(StartUp, NamesAFileThatCannotBeMade)
{
    path = folder.filePath("missing/tallyo.db");
    EXPECT_THAT(failureOfStart(), AllOf(HasSubstr(path.toStdString()), HasSubstr("folder")));

    ASSERT_TRUE(QDir(folder.path()).mkdir("shut"));
    QFile around(folder.path());
    // Lets the other user pass through the test's folder, so that the refusal comes from the
    // folder called shut and not from this one.
    ASSERT_TRUE(around.setPermissions(around.permissions() | QFile::ExeGroup));
    QFile shut(folder.filePath("shut"));
    // The folder can be read and searched but not written to, even by its owner, so the file
    // cannot be made in it.
    ASSERT_TRUE(shut.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup));
    path = folder.filePath("shut/tallyo.db");
    asSomebodyElse([&] {
        EXPECT_THAT(failureOfStart(), AllOf(HasSubstr(path.toStdString()), HasSubstr("folder")));
    });
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(StartUp, SaysWhyAFileOfAnEarlierVersionThatCannotBeWrittenToIsRefused)
{
    start();
    ExtraDao().executeUpdate("DROP TABLE matchinnings");
    ExtraDao().executeUpdate("PRAGMA user_version = 0");
    quit();
    const QByteArray earlier = contentsOf(path);

    QFile around(folder.path());
    ASSERT_TRUE(around.setPermissions(around.permissions() | QFile::ExeGroup));
    QFile file(path);
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    asSomebodyElse([&] {
        // An upgrade would run the statements of createtables.xml. The message must blame the
        // database that cannot be written to, and not the data file whose statement would fail
        // because of it.
        EXPECT_THAT(failureOfStart(),
                    AllOf(HasSubstr(path.toStdString()), HasSubstr("earlier version"),
                          HasSubstr("cannot be written to"), Not(HasSubstr("createtables"))));
    });
    EXPECT_EQ(contentsOf(path), earlier);
}

TEST_F(StartUp, CanMoveOnToAnotherFile)
{
    // This database has its own file, and its connection is the current one until start() puts
    // that of the other file in its place.
    const TemporaryDatabase first;
    Team team{.name = "Otago"};
    TeamDao().create(team);

    start();
    // The new file has no teams, so the DAOs do follow the change of connection. After reopen()
    // the first file still has its one team.
    EXPECT_TRUE(TeamDao().getTeams().isEmpty());
    first.reopen();
    EXPECT_EQ(TeamDao().getTeams().size(), 1);
}

TEST_F(StartUp, LeavesNothingToGoWrongAtExit)
{
    const auto exitWhileInUse = [this] {
        // A static object is destroyed during exit(), after main's work is over, so this DAO is
        // still alive while the program's other statics go. The second start replaces the
        // connection that it has already used.
        static std::optional<ExtraDao> holder;
        start();
        (void)holder.emplace().getExtras();
        start();
        std::exit(0);
    };
    // The pattern asks for an empty error output, so a warning from Qt or SQLite during exit fails
    // the test just as a wrong exit code does.
    EXPECT_EXIT(exitWhileInUse(), testing::ExitedWithCode(0), "^$");
}

} // namespace
} // namespace store
