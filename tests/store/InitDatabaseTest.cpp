#include "store/InitDatabase.h"

#include "store/DatabaseError.h"
#include "store/DbTransaction.h"
#include "store/FileCheck.h"
#include "store/Soundness.h"
#include "store/competition/Team.h"
#include "store/match/BallByBall.h"
#include "store/reference/Extra.h"
#include "support/DatabaseTest.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

namespace store {
namespace {

using namespace Qt::StringLiterals;
using support::TemporaryDatabase;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

/// Another program that takes the file for itself, for so many seconds at a time and so many times,
/// with a fifth of a second between. It has the file once the process has said so.
void holdFile(QProcess& other, const QString& path, double seconds, int times)
{
    other.start("/usr/bin/python3",
                {"-uc",
                 "import sqlite3, sys, time\n"
                 "file = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)\n"
                 "for time_ in range(int(sys.argv[3])):\n"
                 "    file.execute('BEGIN EXCLUSIVE')\n"
                 "    print('locked')\n"
                 "    time.sleep(float(sys.argv[2]))\n"
                 "    file.execute('COMMIT')\n"
                 "    time.sleep(0.2)\n",
                 path, QString::number(seconds), QString::number(times)});
    ASSERT_TRUE(other.waitForReadyRead()) << other.readAllStandardError().toStdString();
}

/// A folder with copies of the data files, which a test may damage.
class StartUp : public testing::Test {
protected:
    StartUp() { restoreDataFiles(); }
    ~StartUp() override { SQLConnectionManager::setConnection(SQLConnectionManager::KEY, nullptr); }

    void restoreDataFiles() const
    {
        for (const char* name : {"createtables.xml", "seeddata.xml"})
            write(folder.filePath(name),
                  contentsOf(InitDatabase::installedDataFolder().filePath(name)));
    }

    void start() const { InitDatabase(path, folder.path()).initDatabase(); }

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
        storeBalls(1);
        ExtraDao().executeUpdate(
            "WITH RECURSIVE ball (number) AS (SELECT 2 UNION ALL SELECT number + 1 FROM ball "
            "WHERE number < 400000) "
            "INSERT INTO ballbyballdetail (match_id, ball_no, innings, over_no, "
            "batting_team_name, shot_type) "
            "SELECT 1 + number / 1000, number % 1000, 1, number % 1000 / 6, 'Otago', 'Others' "
            "FROM ball");
    }

    void awaitCheck() const { InitDatabase(path, folder.path()).awaitCheck(); }

    static void quit() { SQLConnectionManager::setConnection(SQLConnectionManager::KEY, nullptr); }

    QTemporaryDir folder;
    QString path = folder.filePath("tallyo.db");
};

TEST_F(StartUp, MakesOneSelfContainedFileWithEveryTable)
{
    start();

    EXPECT_EQ(
        valueOf(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"),
        34);
    EXPECT_EQ(valueOf("PRAGMA page_size"), 1024);
    EXPECT_EQ(valueOf("PRAGMA auto_vacuum"), 0);
    EXPECT_EQ(valueOf("PRAGMA journal_mode"), u"delete"_s);
    EXPECT_EQ(valueOf("PRAGMA synchronous"), 2);
    EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
}

TEST_F(StartUp, NeitherNeedsTheDataFilesNorWritesTheSecondTime)
{
    start();
    const QByteArray before = contentsOf(path);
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
    ExtraDao().executeUpdate("DROP TABLE matchinnings");
    ExtraDao().executeUpdate("PRAGMA user_version = 0");

    start();
    EXPECT_EQ(
        valueOf("SELECT group_concat(name) FROM sqlite_master WHERE tbl_name = 'matchinnings'"),
        u"matchinnings,matchinnings_by_match"_s);
    EXPECT_EQ(TeamDao().getTeams().size(), 1);

    const QByteArray upgraded = contentsOf(path);
    start();
    EXPECT_EQ(contentsOf(path), upgraded);
}

TEST_F(StartUp, NamesABadDataFileAndSucceedsOnceItIsMended)
{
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
        QFile::remove(path);
        const QString file = folder.filePath(name);
        if (part)
            write(file, contentsOf(file).replace(part, damaged));
        else
            QFile::remove(file);

        EXPECT_THAT(failureOfStart(), AllOf(HasSubstr(file.toStdString()), HasSubstr(cause)));
        EXPECT_THROW((void)ExtraDao().getExtras(), DatabaseError);

        restoreDataFiles();
        start();
        EXPECT_EQ(valueOf("SELECT group_concat(id) FROM phasemaster"), u"1,2,3,4,5,6"_s);
    }
}

TEST_F(StartUp, StoresAnEmptySeedValueAsNothing)
{
    const QString file = folder.filePath("seeddata.xml");
    write(file, contentsOf(file).replace(">Penalty<", "><").replace(">5<", "><"));
    start();
    EXPECT_EQ(valueOf("SELECT id FROM extramaster WHERE name IS NULL AND runs = 0"), 5);
}

TEST_F(StartUp, GivesAnEmptyFileEveryTable)
{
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
        quit();
        support::damage(path, damage);
        const QByteArray damaged = contentsOf(path);

        // SQLite may find some damage at once; the rest its check finds before anything is written.
        std::string failure = "no failure";
        try {
            start();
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
        awaitCheck();
        support::damage(path, damage);
        const QByteArray damaged = contentsOf(path);

        // Taking back the last ball meets the damage. A team would not, but it goes in no more.
        EXPECT_THROW(ExtraDao().executeUpdate("DELETE FROM ballbyballdetail WHERE id = 120"),
                     DamagedFile);
        Team team{.name = "Otago"};
        EXPECT_THROW(TeamDao().create(team), DamagedFile);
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
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(told, 1);
    }
}

TEST_F(StartUp, StopsTheCheckWhenTheProgramEnds)
{
    start();
    storeManyBalls();
    quit();
    support::damage(path, support::Damage::BitsFlippedInAPageOfBalls);

    QObject context;
    int told = 0;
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
        const auto check = checking(soundness);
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
        check.reset();
        EXPECT_LT(timer.elapsed(), whole / 5) << "of a check that takes " << whole << " ms";
        QCoreApplication::sendPostedEvents();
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
            file.execute("INSERT INTO teammaster (name) VALUES ('Otago')");
        } catch (const DatabaseError& error) {
            found = error.what();
        }
        EXPECT_THAT(found, HasSubstr(failure));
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
    awaitCheck();
    support::damage(path, support::Damage::IndexOutOfStepWithItsTable);
    const QByteArray damaged = contentsOf(path);
    {
        DbTransaction ball;
        Team team{.name = "Otago"};
        TeamDao().create(team);
        EXPECT_THROW(ExtraDao().executeUpdate("DELETE FROM ballbyballdetail WHERE id = 120"),
                     DamagedFile);
    }
    // A transaction left open would go on holding the file from the rescue, its journal beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
    EXPECT_EQ(contentsOf(path), damaged);
    EXPECT_TRUE(SQLConnectionManager::getConnection()->isDamaged());
}

TEST_F(StartUp, WritesNothingIntoAFileInWalModeUntilItIsFoundSound)
{
    const QString wal = path + "-wal";
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "damaged" : "sound");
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
            quit();
            EXPECT_EQ(contentsOf(path), found);
            EXPECT_EQ(contentsOf(wal), walFound);
            continue;
        }
        // Found sound, it takes in its WAL and keeps to a rollback journal.
        EXPECT_EQ(failure, "no failure");
        EXPECT_EQ(valueOf("PRAGMA journal_mode"), u"delete"_s);
        EXPECT_EQ(
            valueOf("SELECT group_concat(name) FROM (SELECT name FROM teammaster ORDER BY id)")
                .toString(),
            u"Otago,Canterbury"_s);
        quit();
        EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
    }
}

TEST_F(StartUp, KeepsTheFileAsItWasFoundWithAJournalUntilItIsFoundSound)
{
    const QString journal = path + "-journal";
    const QString wal = path + "-wal";
    // Another run is killed while it stores balls: it leaves a journal of what they overwrote, or
    // a WAL of balls that it committed there.
    const auto crashWhileStoring = [&](const QString& journalMode) {
        const auto storeAndCrash = [&] {
            start();
            Connection& file = *SQLConnectionManager::getConnection();
            file.awaitCheck();
            file.execute("PRAGMA journal_mode = " + journalMode);
            // Balls that do not fit in memory go into the file before the commit.
            file.execute("PRAGMA cache_size = 10");
            DbTransaction balls;
            storeBalls(300);
            if (journalMode == "WAL")
                balls.commit();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(storeAndCrash(), testing::KilledBySignal(SIGKILL), "");
    };
    const struct {
        const char* journalMode;
        bool putBackFromABackup;
    } cases[] = {{"DELETE", false}, {"DELETE", true}, {"WAL", true}};
    for (const auto& [journalMode, putBackFromABackup] : cases) {
        SCOPED_TRACE(putBackFromABackup ? journalMode : "its own journal");
        for (const QString& file : QDir(folder.path()).entryList({"tallyo*"}))
            QFile::remove(folder.filePath(file));
        start();
        storeBalls(100);
        quit();
        const QByteArray backup = contentsOf(path);
        start();
        storeBalls(200);
        quit();
        crashWhileStoring(journalMode);

        const QString left = QFileInfo::exists(wal) ? wal : journal;
        ASSERT_GT(QFileInfo(left).size(), 0);
        if (putBackFromABackup)
            write(path, backup);
        const QByteArray found = contentsOf(path);
        const QByteArray journalFound = contentsOf(left);

        std::string failure = "no failure";
        try {
            start();
            awaitCheck();
        } catch (const DamagedFile& error) {
            failure = error.what();
        }
        if (!putBackFromABackup) {
            // Its own journal takes back the balls of the run that was killed, and nothing is kept.
            EXPECT_EQ(failure, "no failure");
            EXPECT_EQ(valueOf("SELECT COUNT(*) FROM ballbyballdetail"), 300);
            EXPECT_EQ(InitDatabase(path).keptCopy(), std::nullopt);
            EXPECT_EQ(QDir(folder.path()).entryList({"tallyo*"}), QStringList{"tallyo.db"});
            continue;
        }
        EXPECT_THAT(failure, AnyOf(HasSubstr("damaged"), HasSubstr("malformed")));
        EXPECT_EQ(InitDatabase(path).keptCopy(), path + ".as-found");
        EXPECT_EQ(contentsOf(path + ".as-found"), found);
        EXPECT_EQ(contentsOf(left + ".as-found"), journalFound);

        // Put back, the file is as it was backed up. A WAL is neither taken in nor removed while
        // the file is damaged, so it goes aside with it.
        quit();
        if (QFileInfo::exists(wal)) {
            EXPECT_EQ(contentsOf(wal), journalFound);
            ASSERT_TRUE(QFile::rename(wal, wal + ".aside"));
        }
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(path + ".as-found", path));
        start();
        awaitCheck();
        EXPECT_EQ(valueOf("SELECT COUNT(*) FROM ballbyballdetail"), 100);
    }
}

TEST_F(StartUp, LeavesAFileOfANewerVersionAsItIs)
{
    const auto setHeaderByte = [this](int offset, char value) {
        QFile file(path);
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
    write(path, letter);
    EXPECT_THAT(failureOfStart(),
                AllOf(HasSubstr(path.toStdString()), HasSubstr("not a database")));
    EXPECT_EQ(contentsOf(path), letter);
}

TEST_F(StartUp, NamesAFileThatCannotBeMade)
{
    path = folder.filePath("missing/tallyo.db");
    EXPECT_THAT(failureOfStart(), AllOf(HasSubstr(path.toStdString()), HasSubstr("folder")));

    // Root may write anywhere, so for a while it has to be somebody else (still in root's group).
    ASSERT_TRUE(QDir(folder.path()).mkdir("shut"));
    QFile around(folder.path());
    ASSERT_TRUE(around.setPermissions(around.permissions() | QFile::ExeGroup));
    QFile shut(folder.filePath("shut"));
    ASSERT_TRUE(shut.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup));
    path = folder.filePath("shut/tallyo.db");
    constexpr uid_t nobody = 65534;
    const bool isRoot = geteuid() == 0;
    ASSERT_TRUE(!isRoot || setresuid(nobody, nobody, 0) == 0);
    {
        const auto beRootAgain = qScopeGuard([=] { EXPECT_TRUE(!isRoot || !setresuid(0, 0, 0)); });
        EXPECT_THAT(failureOfStart(), AllOf(HasSubstr(path.toStdString()), HasSubstr("folder")));
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(StartUp, SaysWhyAFileOfAnEarlierVersionThatCannotBeWrittenToIsRefused)
{
    start();
    ExtraDao().executeUpdate("DROP TABLE matchinnings");
    ExtraDao().executeUpdate("PRAGMA user_version = 0");
    quit();
    const QByteArray earlier = contentsOf(path);

    // Root may write to anything, so for a while it has to be somebody else (in root's group).
    QFile around(folder.path());
    ASSERT_TRUE(around.setPermissions(around.permissions() | QFile::ExeGroup));
    QFile file(path);
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    constexpr uid_t nobody = 65534;
    const bool isRoot = geteuid() == 0;
    ASSERT_TRUE(!isRoot || setresuid(nobody, nobody, 0) == 0);
    {
        const auto beRootAgain = qScopeGuard([=] { EXPECT_TRUE(!isRoot || !setresuid(0, 0, 0)); });
        EXPECT_THAT(failureOfStart(),
                    AllOf(HasSubstr(path.toStdString()), HasSubstr("earlier version"),
                          HasSubstr("cannot be written to"), Not(HasSubstr("createtables"))));
    }
    EXPECT_EQ(contentsOf(path), earlier);
}

TEST_F(StartUp, CanMoveOnToAnotherFile)
{
    const TemporaryDatabase first;
    Team team{.name = "Otago"};
    TeamDao().create(team);

    start();
    EXPECT_TRUE(TeamDao().getTeams().isEmpty());
    first.reopen();
    EXPECT_EQ(TeamDao().getTeams().size(), 1);
}

TEST_F(StartUp, LeavesNothingToGoWrongAtExit)
{
    const auto exitWhileInUse = [this] {
        static std::optional<ExtraDao> holder;
        start();
        (void)holder.emplace().getExtras();
        start();
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileInUse(), testing::ExitedWithCode(0), "^$");
}

} // namespace
} // namespace store
