#include "driver/ScoringScreen.h"
#include "replay/CommandHands.h"
#include "support/ApplicationTest.h"
#include "support/Audit.h"
#include "support/Files.h"
#include "support/Scorebook.h"
#include "ui/shell/home/HomeView.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace {

using support::contentsOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A match one ball old, whose file is about to give trouble.
class FileTrouble : public support::ApplicationTest {
protected:
    FileTrouble()
    {
        openNewMatch(support::sidesAAndB(support::limitedOvers));
        scorer->tap("scbtnOne");
    }

    void expectTheTapToFail(const char* cause)
    {
        driver::ScoringScreen screen(*scorer);
        scorer->tap("lblWD");
        scorer->tap("scbtnTwo");
        EXPECT_THAT(scorer->text("contentLbl").toStdString(), HasSubstr(cause));
        EXPECT_EQ(warnings.take().size(), 1);
        scorer->tap("ok");
        EXPECT_EQ(screen.score(), "1 / 0");
        EXPECT_THAT(screen.litToggles(), Contains("lblWD"));
    }

    /// Quits, and leaves the file to other programs.
    void quit()
    {
        scorer.reset();
        window.reset();
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }

    /// Answers the notice of why start-up went on without the file: Home says the same, in place of
    /// the list, and offers nothing that needs the file.
    void expectHomeToSayWhy()
    {
        const QString title = scorer->dialogTitle();
        const QString text = scorer->text("contentLbl");
        scorer->tap("Ok");
        ASSERT_TRUE(active<ui::HomeView>());
        EXPECT_EQ(scorer->text("troubleTitle"), title);
        EXPECT_EQ(scorer->text("troubleText"), text);
        for (const char* offer : {"emptyHint", "recentMatches", "openBtn", "reportBtn"})
            EXPECT_FALSE(scorer->sees(offer)) << offer;

        EXPECT_THROW(scorer->tap("qsBtn"), driver::DriverError);
        window->application().loadViewModules(ui::Tallyo::QuickSetup);
        EXPECT_TRUE(active<ui::HomeView>());
        EXPECT_EQ(scorer->dialogTitle(), "");
        EXPECT_THAT(warnings.take(), IsEmpty());
    }

    void expectTheSameTapToWork()
    {
        scorer->tap("scbtnTwo");
        EXPECT_EQ(driver::ScoringScreen(*scorer).score(), "4 / 0");

        database.reopen();
        EXPECT_THAT(support::bowlingCard(), testing::ElementsAre("b11 0.1-0-4-0"));
        EXPECT_THAT(support::audit(), IsEmpty());
    }
};

TEST_F(FileTrouble, NoRoomOnTheDisk)
{
    // Only root could make a small disk to fill; a limit on the size of files fails writes alike.
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    {
        const rlimit tight{2048, usual.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const auto makeRoom = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        expectTheTapToFail("disk");
    }
    std::signal(SIGXFSZ, usualHandler);
    expectTheSameTapToWork();
}

TEST_F(FileTrouble, TheFileIsReadOnly)
{
    QFile file(database.path());
    const QFile::Permissions usual = file.permissions();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    {
        // Root may write to anything, so for a while it has to be somebody else.
        constexpr uid_t nobody = 65534;
        const bool isRoot = geteuid() == 0;
        QFile folder(QFileInfo(file).path());
        ASSERT_TRUE(folder.setPermissions(folder.permissions() | QFile::ExeGroup));
        ASSERT_TRUE(!isRoot || setresuid(nobody, nobody, 0) == 0);
        const auto beRootAgain = qScopeGuard([=] { EXPECT_TRUE(!isRoot || !setresuid(0, 0, 0)); });

        restart();
        scorer->tap(scorer->row("recentMatches", 0));
        scorer->tap("openBtn");
        expectTheTapToFail("readonly");
    }
    ASSERT_TRUE(file.setPermissions(usual));
    expectTheSameTapToWork();
}

TEST_F(FileTrouble, AnotherProgramHoldsTheFile)
{
    QProcess other;
    other.start("/usr/bin/python3", {"-uc",
                                     "import sqlite3, sys\n"
                                     "file = sqlite3.connect(sys.argv[1])\n"
                                     "file.execute('BEGIN EXCLUSIVE')\n"
                                     "print('locked')\n"
                                     "sys.stdin.read()",
                                     database.path()});
    ASSERT_TRUE(other.waitForReadyRead());
    expectTheTapToFail("locked");

    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    expectTheSameTapToWork();
}

TEST_F(FileTrouble, AnotherCopyHasTheFileOpen)
{
    quit();
    QProcess other;
    other.start(HOLD_DATABASE_PROGRAM, {database.path()});
    ASSERT_TRUE(other.waitForReadyRead()) << other.readAllStandardError().toStdString();
    const QByteArray before = contentsOf(database.path());

    restart();
    EXPECT_THAT(scorer->texts(),
                ElementsAre("Already open",
                            "Another copy of tallyo has " + database.path() +
                                " open. Carry on in that one, or quit it and start tallyo again.",
                            "Ok"));
    EXPECT_EQ(warnings.take().value(0), "Cannot open the database " + database.path() +
                                            ": another copy of tallyo has it open");
    expectHomeToSayWhy();
    quit();
    EXPECT_EQ(contentsOf(database.path()), before);

    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    restart();
    scorer->tap(scorer->row("recentMatches", 0));
    scorer->tap("openBtn");
    EXPECT_EQ(driver::ScoringScreen(*scorer).score(), "1 / 0");
}

TEST_F(FileTrouble, AFileOfANewerVersionIsLeftAsItIs)
{
    quit();
    store::Connection(database.path()).execute("PRAGMA user_version = 1000");
    const QByteArray newer = contentsOf(database.path());

    restart();
    EXPECT_THAT(scorer->texts(),
                ElementsAre("Made by a newer version",
                            database.path() +
                                " was made by a newer version of tallyo, so this one leaves it as "
                                "it is. Open it with the newer version.",
                            "Ok"));
    EXPECT_EQ(warnings.take().value(0), "Cannot open the database " + database.path() +
                                            ": it was made by a newer version of tallyo");
    scorer->tap("Ok");
    quit();
    EXPECT_EQ(contentsOf(database.path()), newer);
}

TEST_F(FileTrouble, DamageFoundAfterTheCheckIsSaidToBeAndNothingMoreIsWritten)
{
    support::damage(database.path(), support::Damage::HeaderOverwritten);
    const QByteArray damaged = contentsOf(database.path());

    driver::ScoringScreen screen(*scorer);
    for (const char* tap : {"scbtnTwo", "scbtnThree"}) {
        SCOPED_TRACE(tap);
        scorer->tap(tap);
        scorer->waitUntil([&] { return scorer->dialogTitle() == "The file is damaged"; });
        EXPECT_THAT(scorer->text("contentLbl").toStdString(),
                    HasSubstr((database.path() + " is damaged, so tallyo writes nothing into it.")
                                  .toStdString()));
        scorer->tap("Ok");
        EXPECT_EQ(screen.score(), "1 / 0");
    }
    EXPECT_THAT(warnings.take(),
                Contains("Cannot open the database " + database.path() + ": the file is damaged"));
    quit();
    EXPECT_EQ(contentsOf(database.path()), damaged);
}

TEST_F(FileTrouble, AJournalLeftBesideABackupIsKeptWithTheFileAsItWas)
{
    quit();
    const QByteArray backup = contentsOf(database.path());
    // The file goes on to hold more balls, until a crash while it stores yet more leaves the
    // journal of what they overwrote.
    QProcess crash;
    crash.start("/usr/bin/python3",
                {"-c",
                 "import os, sqlite3, sys\n"
                 "file = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                 "columns = ', '.join(column[1] for column in\n"
                 "    file.execute('PRAGMA table_info(ballbyballdetail)') if column[1] != 'id')\n"
                 "more = 'INSERT INTO ballbyballdetail (%s) SELECT %s FROM ballbyballdetail "
                 "WHERE id = 1' % (columns, columns)\n"
                 "file.execute('BEGIN')\n"
                 "for ball in range(300): file.execute(more)\n"
                 "file.execute('COMMIT')\n"
                 "file.execute('PRAGMA cache_size = 10')\n"
                 "file.execute('BEGIN')\n"
                 "for ball in range(300): file.execute(more)\n"
                 "os.kill(os.getpid(), 9)",
                 database.path()});
    ASSERT_TRUE(crash.waitForFinished());
    const QString journal = database.path() + "-journal";
    ASSERT_GT(QFileInfo(journal).size(), 0) << crash.readAllStandardError().toStdString();
    {
        QFile file(database.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(backup);
    }

    restart();
    scorer->waitUntil([&] { return scorer->dialogTitle() == "The file is damaged"; });
    const QString copy = database.path() + ".as-found";
    EXPECT_THAT(
        scorer->text("contentLbl").toStdString(),
        HasSubstr(("\n\nBefore opening it, tallyo kept it as it was, with the journal that "
                   "lay beside it, in " +
                   copy + ". To put it back, quit tallyo and move " + copy + " into its place.")
                      .toStdString()));
    EXPECT_FALSE(scorer->find("contentLbl").property("truncated").toBool()) << "all of it in sight";
    EXPECT_THAT(warnings.take(),
                Contains("Cannot open the database " + database.path() + ": the file is damaged"));
    scorer->tap("Ok");
    quit();
    EXPECT_EQ(contentsOf(copy), backup);

    ASSERT_TRUE(QFile::remove(database.path()));
    ASSERT_TRUE(QFile::rename(copy, database.path()));
    restart();
    scorer->tap(scorer->row("recentMatches", 0));
    scorer->tap("openBtn");
    EXPECT_EQ(driver::ScoringScreen(*scorer).score(), "1 / 0");
    scorer->tap("scbtnTwo");
    EXPECT_EQ(driver::ScoringScreen(*scorer).score(), "3 / 0");
}

TEST_F(FileTrouble, ADamagedFileIsSaidToBeAndWrittenNothingInto)
{
    scorer.reset();
    window.reset();
    {
        // Enough balls to fill pages of their own.
        replay::CommandHands hands;
        hands.open(1, support::limitedOvers);
        support::play(hands, QStringList(47, "1").join(' '));
    }
    quit();
    const QByteArray sound = contentsOf(database.path());

    using support::Damage;
    const QString damagedText =
        database.path() +
        " is damaged, so tallyo writes nothing into it. To rescue what can still be read, quit "
        "tallyo and run\n\n" +
        QDir(QCoreApplication::applicationDirPath()).filePath("tallyo-rescue") + ' ' +
        database.path() + "\n\nThen move the damaged file aside, and rescued.db into its place.";
    const struct {
        std::optional<Damage> damage;
        const char* title;
        testing::Matcher<std::string> text;
    } cases[] = {
        {Damage::CutShortMidPage, "The file is damaged", damagedText.toStdString()},
        {Damage::BitsFlippedInAPageOfBalls, "The file is damaged", damagedText.toStdString()},
        {std::nullopt, "Something went wrong", HasSubstr("not a database")},
    };
    for (const auto& [damage, title, text] : cases) {
        SCOPED_TRACE(title);
        QFile file(database.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage ? sound : "A list of the club's fixtures, as the secretary wrote it.");
        file.close();
        if (damage)
            support::damage(database.path(), *damage);
        const QByteArray damaged = contentsOf(database.path());

        restart();
        scorer->waitUntil([&, &wanted = title] { return scorer->dialogTitle() == wanted; });
        EXPECT_THAT(scorer->text("contentLbl").toStdString(), text);
        EXPECT_THAT(warnings.take().filter("Cannot open the database " + database.path() + ": "),
                    Not(IsEmpty()));
        expectHomeToSayWhy();
        quit();
        EXPECT_EQ(contentsOf(database.path()), damaged);
    }
}

TEST_F(FileTrouble, AFolderThatCannotBeWrittenTo)
{
    restart(database.path() + "/no folder/tallyo.db");
    EXPECT_THAT(warnings.take().join('\n').toStdString(), HasSubstr("cannot be written to"));
    expectHomeToSayWhy();
}

} // namespace
