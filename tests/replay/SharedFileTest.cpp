#include "replay/StoreMatch.h"
#include "store/DatabaseError.h"
#include "support/DatabaseTest.h"
#include "support/Files.h"
#include "support/Scorebook.h"

#include <QFile>
#include <QProcess>

namespace {

using support::contentsOf;
using support::TemporaryDatabase;

/// A file with a match in it, open in this program, to which other programs come.
class SharedFile : public support::DatabaseTest {
protected:
    SharedFile() { replay::storeMatch(support::sidesAAndB(support::limitedOvers)); }

    static void closeDatabase()
    {
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }

    /// How opening the file again ends: "opened", or why another program keeps it shut.
    [[nodiscard]] std::string reopening() const
    {
        try {
            database.reopen();
        } catch (const store::FileInUse& error) {
            return error.what();
        }
        return "opened";
    }

    static int matchesStored()
    {
        return TemporaryDatabase::query("SELECT COUNT(*) FROM matchfixtures")
            .first()
            .first()
            .toInt();
    }

    QTemporaryDir folder;
    const std::string inUse =
        database.path().toStdString() + ": another copy of tallyo has it open";
};

TEST_F(SharedFile, ReplayRefusesItAndTouchesNothing)
{
    QFile script(folder.filePath("script"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(R"({"do": "match", "version": "Shorter Version", "overs": 20, "toss": "A",)"
                 R"( "decision": "Bat", "teams": [{"name": "A", "players": ["a", "b"]},)"
                 R"( {"name": "B", "players": ["x", "y"]}]})"
                 "\n");
    script.close();
    const QByteArray before = contentsOf(database.path());

    QProcess replay;
    replay.start(REPLAY_PROGRAM, {database.path(), script.fileName()});
    ASSERT_TRUE(replay.waitForFinished());
    EXPECT_EQ(replay.exitCode(), 1);
    EXPECT_EQ(replay.readAllStandardError().toStdString(), inUse + '\n');
    EXPECT_EQ(contentsOf(database.path()), before);
    EXPECT_FALSE(QFile::exists(database.path() + "-journal"));
}

TEST_F(SharedFile, CanBeCopiedWhileOpen)
{
    // As the sqlite3 shell's ".backup" does, through SQLite's own backup.
    const QString copy = folder.filePath("copy.db");
    QProcess backup;
    backup.start("/usr/bin/python3",
                 {"-c",
                  "import sqlite3, sys\n"
                  "sqlite3.connect(sys.argv[1]).backup(sqlite3.connect(sys.argv[2]))",
                  database.path(), copy});
    ASSERT_TRUE(backup.waitForFinished());
    ASSERT_EQ(backup.exitCode(), 0) << backup.readAllStandardError().toStdString();

    store::InitDatabase(copy).initDatabase();
    EXPECT_EQ(matchesStored(), 1);
}

TEST_F(SharedFile, IsRefusedWhileAnotherProgramHasItOpenAndFreeOnceThatIsKilled)
{
    closeDatabase();
    QProcess other;
    other.start(HOLD_DATABASE_PROGRAM, {database.path()});
    ASSERT_TRUE(other.waitForReadyRead()) << other.readAllStandardError().toStdString();

    const QByteArray before = contentsOf(database.path());
    EXPECT_EQ(reopening(), inUse);
    EXPECT_EQ(contentsOf(database.path()), before);

    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    EXPECT_EQ(reopening(), "opened");
    EXPECT_EQ(matchesStored(), 1);
}

} // namespace
