/*
 * Checks what happens when two programs meet at one database file: the second is refused and
 * leaves the bytes as they were, a copy taken during scoring is sound, and a killed holder frees
 * the file. This process, the replay program and a program that merely holds the file take turns
 * as the one that has it open. The connection here is shared by the whole process, so a test
 * closes it before another program is to have the file, and the counting queries read whichever
 * file was opened last.
 */
#include "replay/CommandHands.h"
#include "replay/StoreMatch.h"
#include "store/DatabaseError.h"
#include "support/DatabaseTest.h"
#include "support/Files.h"
#include "support/Rescues.h"
#include "support/Scorebook.h"
#include "support/Shell.h"

#include <QDir>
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
        // Only a file in use becomes text. Another kind of error leaves this method and fails the
        // test.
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

    // Counts in the file that is open at the time, which is the copy while copies are being
    // checked.
    static int ballsStored()
    {
        return TemporaryDatabase::query("SELECT COUNT(*) FROM ballbyballdetail")
            .first()
            .first()
            .toInt();
    }

    /// A replay script that sets up a match of the version between two sides of two, then has
    /// `balls` singles bowled.
    [[nodiscard]] QString scriptOf(const char* version, int balls = 0) const
    {
        // Each call overwrites the same file, which is closed on return and so complete before a
        // program reads it. The version goes into the JSON as it is, so it must not contain a
        // quotation mark.
        QFile script(folder.filePath("script"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            QByteArray(R"({"do": "match", "version": ")") + version +
            R"(", "overs": 20, "toss": "A", "decision": "Bat", "teams": [)"
            R"({"name": "A", "players": ["a", "b"]}, {"name": "B", "players": ["x", "y"]}]})"
            "\n");
        script.write(QByteArray(R"({"do": "ball", "runs": 1})"
                                "\n")
                         .repeated(balls));
        return script.fileName();
    }

    QTemporaryDir folder;
    // The base class is constructed first, so the path is already known here.
    const std::string inUse =
        database.path().toStdString() + ": another copy of tallyo has it open";
};

TEST_F(SharedFile, ReplayRefusesItAndTouchesNothing)
{
    const QString script = scriptOf("Shorter Version");
    const QByteArray before = contentsOf(database.path());

    QProcess replay;
    replay.start(REPLAY_PROGRAM, {database.path(), script});
    ASSERT_TRUE(replay.waitForFinished());
    EXPECT_EQ(replay.exitCode(), 1);
    EXPECT_EQ(replay.readAllStandardError().toStdString(), inUse + '\n');
    EXPECT_EQ(contentsOf(database.path()), before);
    // A journal beside the file would show that the program had begun to write.
    EXPECT_FALSE(QFile::exists(database.path() + "-journal"));
}

TEST_F(SharedFile, ReplayRefusesAMatchWhoseRowsARescueLeftAtOddsAndTouchesNothing)
{
    QFile script(folder.filePath("script"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("{\"do\": \"reopen\"}\n{\"do\": \"ball\", \"runs\": 1}\n");
    script.close();

    for (const support::Rescue& rescue : support::rescues) {
        SCOPED_TRACE(rescue.loss);
        const TemporaryDatabase file;
        {
            replay::CommandHands hands;
            support::rescue(support::scoreToRescue(hands), rescue);
        }
        // While this process held the file, the program would refuse it as in use and never get as
        // far as its rows.
        closeDatabase();
        const QByteArray before = contentsOf(file.path());

        QProcess replay;
        replay.start(REPLAY_PROGRAM, {file.path(), script.fileName()});
        ASSERT_TRUE(replay.waitForFinished());
        EXPECT_EQ(replay.exitCode(), 1);
        EXPECT_EQ(
            replay.readAllStandardError().toStdString(),
            QString("line 1: This match cannot be opened: %1.\n").arg(rescue.reason).toStdString());
        EXPECT_EQ(contentsOf(file.path()), before);
    }
}

TEST_F(SharedFile, IsCopiedSoundAsTheReadmeSaysWhileBallsAreStored)
{
    // In a scorer's documents folder, with a script that outlasts the copies many times over.
    ASSERT_TRUE(QDir(folder.path()).mkpath("Documents"));
    const QString script = scriptOf("Longer Version", 10'000);
    QProcess replay;
    replay.start(REPLAY_PROGRAM, {folder.filePath("Documents/tallyo.db"), script});
    QByteArray linesDone;
    while (!linesDone.contains("\n2\n") && replay.waitForReadyRead())
        linesDone += replay.readAllStandardOutput();
    ASSERT_TRUE(linesDone.contains("\n2\n")) << replay.readAllStandardError().toStdString();

    const QString command = support::commandInReadme("The file", "copy.db");
    int ballsBefore = 1;
    for (int copy = 1; copy <= 10; ++copy) {
        SCOPED_TRACE(copy);
        const QString work = folder.filePath(QString::number(copy));
        ASSERT_TRUE(QDir().mkpath(work));
        const support::Outcome outcome = support::runInShell(command, work, folder.path());
        ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();

        // Opening the copy makes it the file that the queries below read.
        store::InitDatabase(work + "/copy.db").initDatabase();
        EXPECT_EQ(
            TemporaryDatabase::query("PRAGMA integrity_check").value(0).value("integrity_check"),
            "ok");
        const int balls = ballsStored();
        EXPECT_GE(balls, ballsBefore);
        ballsBefore = balls;
        closeDatabase();
    }
    // A ball that could not be stored would have stopped it.
    EXPECT_EQ(replay.state(), QProcess::Running) << replay.readAllStandardError().toStdString();
    // Most of the script is still to be bowled, so the program is stopped rather than waited for.
    replay.kill();
    replay.waitForFinished();
}

TEST_F(SharedFile, IsRefusedWhileAnotherProgramHasItOpenAndFreeOnceThatIsKilled)
{
    // The other program could not open the file while this one held it.
    closeDatabase();
    QProcess other;
    other.start(HOLD_DATABASE_PROGRAM, {database.path()});
    // Its first output is the sign that it has the file open. Trying earlier could find the file
    // still free.
    ASSERT_TRUE(other.waitForReadyRead()) << other.readAllStandardError().toStdString();

    const QByteArray before = contentsOf(database.path());
    EXPECT_EQ(reopening(), inUse);
    EXPECT_EQ(contentsOf(database.path()), before);

    // A killed program gets no chance to tidy up, so its hold on the file has to end with the
    // process itself.
    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    EXPECT_EQ(reopening(), "opened");
    EXPECT_EQ(matchesStored(), 1);
}

} // namespace
