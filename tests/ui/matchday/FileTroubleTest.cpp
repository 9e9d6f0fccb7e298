#include "driver/OverEditPage.h"
#include "driver/ScoringScreen.h"
#include "replay/CommandHands.h"
#include "store/DatabaseError.h"
#include "support/ApplicationTest.h"
#include "support/Audit.h"
#include "support/Files.h"
#include "support/Scorebook.h"
#include "support/Shell.h"
#include "ui/scoring/ScoreMasterView.h"
#include "ui/shell/home/HomeView.h"

#include <QClipboard>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

using namespace Qt::StringLiterals;
using store::JournalCopy;
using support::contentsOf;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The file goes on to hold more balls, as many as asked, until a crash while it stores 300 more
/// leaves the journal of what they overwrote.
void crashWhileStoring(const QString& file, int moreFirst = 300)
{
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
                 "for ball in range(int(sys.argv[2])): file.execute(more)\n"
                 "file.execute('COMMIT')\n"
                 "file.execute('PRAGMA cache_size = 10')\n"
                 "file.execute('BEGIN')\n"
                 "for ball in range(300): file.execute(more)\n"
                 "os.kill(os.getpid(), 9)",
                 file, QString::number(moreFirst)});
    ASSERT_TRUE(crash.waitForFinished());
    ASSERT_GT(QFileInfo(file + "-journal").size(), 0) << crash.readAllStandardError().toStdString();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

/// Every file in a folder and below, by its name within the folder.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        files.insert(QDir(folder).relativeFilePath(path), contentsOf(path));
    }
    return files;
}

/// The balls of the match files that a file and the journal beside it hold, as tallyo opens them,
/// or none if they do not make a sound file. They are tried on copies.
std::optional<int> ballsOf(const QStringList& files)
{
    const QTemporaryDir trial;
    for (const QString& file : files)
        EXPECT_TRUE(QFile::copy(file, trial.filePath(QFileInfo(file).fileName())));
    std::optional<int> balls;
    try {
        const store::InitDatabase opened(trial.filePath("tallyo.db"));
        opened.initDatabase();
        opened.awaitCheck();
        balls = support::TemporaryDatabase::query(
                    "SELECT count(match_id) AS balls FROM ballbyballdetail")
                    .value(0)
                    .value("balls")
                    .toInt();
    } catch (const store::DatabaseError&) {
    }
    store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    return balls;
}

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

    /// Leaves the screens, and scores that many singles more into the match by commands.
    void scoreSingles(int balls)
    {
        scorer.reset();
        window.reset();
        replay::CommandHands hands;
        hands.open(1, support::limitedOvers);
        support::play(hands, QStringList(balls, "1").join(' '));
    }

    /// Quits, and leaves the file to other programs.
    void quit()
    {
        scorer.reset();
        window.reset();
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }

    /// Answers the notice of why start-up went on without the file: Home says the same, in place of
    /// the list, with the same command to copy if it teaches one, and offers nothing that needs the
    /// file.
    void expectHomeToSayWhy()
    {
        const QString title = scorer->dialogTitle();
        const QString text = scorer->text("contentLbl");
        QStringList commands;
        for (const QString& command : commandsIn(text))
            commands.append(copied(command));
        scorer->tap("Ok");
        ASSERT_TRUE(active<ui::HomeView>());
        EXPECT_EQ(scorer->text("troubleTitle"), title);
        EXPECT_EQ(scorer->text("troubleText"), text);
        for (const QString& command : std::as_const(commands))
            EXPECT_EQ(copied(command), command);
        for (const char* offer : {"emptyHint", "recentMatches", "openBtn", "reportBtn"})
            EXPECT_FALSE(scorer->sees(offer)) << offer;

        EXPECT_THROW(scorer->tap("qsBtn"), driver::DriverError);
        window->application().loadViewModules(ui::Tallyo::QuickSetup);
        EXPECT_TRUE(active<ui::HomeView>());
        EXPECT_EQ(scorer->dialogTitle(), "");
        EXPECT_THAT(warnings.take(), IsEmpty());
    }

    /// What a scorer copies of a text: he selects all of it, and copies it. However long, it lies
    /// on one line.
    /// The paragraphs of a notice that are commands to run.
    static QStringList commandsIn(const QString& notice)
    {
        QStringList commands;
        for (const QString& paragraph : notice.split("\n\n")) {
            if (paragraph.contains("tallyo-rescue ") || paragraph.startsWith("mv "))
                commands.append(paragraph);
        }
        return commands;
    }

    QString copied(const QString& text)
    {
        EXPECT_EQ(scorer->find(text).property("lineCount").toInt(), 1);
        QGuiApplication::clipboard()->clear();
        scorer->click(text);
        scorer->press(Qt::Key_A, Qt::ControlModifier);
        scorer->press(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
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

TEST_F(FileTrouble, WhatStandsInTheFilesWayIsSaidAtStartAndTouchesNothing)
{
    const QString file = database.path();
    const QString folder = QFileInfo(file).path();
    const QString aside = file + ".aside";
    const auto setPermissions = [](const QString& name, QFile::Permissions permissions) {
        ASSERT_TRUE(QFile(name).setPermissions(permissions));
    };
    using support::readOnly;
    using support::searchable;
    using support::writable;
    const QFile::Permissions usualFile = QFile(file).permissions();
    const QFile::Permissions usualFolder = QFile(folder).permissions();

    const struct {
        const char* name;
        std::function<void()> make;
        std::function<void()> mend;
        bool permissionsBind; ///< which they do not for root
        QString title;
        testing::Matcher<std::string> text;
    } troubles[] = {
        {"a read-only file",
         [&] {
             setPermissions(folder, writable | searchable);
             setPermissions(file, readOnly);
         },
         [&] {
             setPermissions(file, usualFile);
             setPermissions(folder, usualFolder);
         },
         true, "Cannot be written to",
         HasSubstr((file + ": the file cannot be written to.").toStdString())},
        {"a folder",
         [&] {
             ASSERT_TRUE(QFile::rename(file, aside));
             ASSERT_TRUE(QDir().mkdir(file));
         },
         [&] {
             ASSERT_TRUE(QDir().rmdir(file));
             ASSERT_TRUE(QFile::rename(aside, file));
         },
         false, "Something went wrong",
         ("Cannot open the database " + file + ": it is a folder, not a file").toStdString()},
    };
    for (const auto& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        const QString score = driver::ScoringScreen(*scorer).score();
        quit();
        const QByteArray before = contentsOf(file);
        trouble.make();

        const auto start = [&] {
            restart();
            scorer->waitUntil([&] {
                return scorer->dialogTitle() == trouble.title &&
                       !scorer->text("contentLbl").contains("is now trying");
            });
            EXPECT_THAT(scorer->text("contentLbl").toStdString(), trouble.text);
            EXPECT_THAT(warnings.take().filter("Cannot open the database " + file + ": "),
                        Not(IsEmpty()));
            expectHomeToSayWhy();
            quit();
        };
        trouble.permissionsBind ? support::asSomebodyElse(start) : start();

        trouble.mend();
        EXPECT_EQ(contentsOf(file), before);
        restart();
        scorer->tap(scorer->row("recentMatches", 0));
        scorer->tap("openBtn");
        EXPECT_EQ(driver::ScoringScreen(*scorer).score(), score);
        scorer->tap("scbtnTwo");
        EXPECT_NE(driver::ScoringScreen(*scorer).score(), score);
    }
    database.reopen();
    EXPECT_EQ(support::bowlingCard().value(0), "b11 0.3-0-5-0");
    EXPECT_THAT(support::audit(), IsEmpty());
}

/// Another program takes the file for itself until its input ends.
void holdTheFile(QProcess& other, const QString& path)
{
    other.start("/usr/bin/python3", {"-uc",
                                     "import sqlite3, sys\n"
                                     "file = sqlite3.connect(sys.argv[1])\n"
                                     "file.execute('BEGIN EXCLUSIVE')\n"
                                     "print('locked')\n"
                                     "sys.stdin.read()",
                                     path});
    ASSERT_TRUE(other.waitForReadyRead());
}

TEST_F(FileTrouble, AnotherProgramHoldsTheFile)
{
    QProcess other;
    holdTheFile(other, database.path());
    expectTheTapToFail("locked");

    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    expectTheSameTapToWork();
}

TEST_F(FileTrouble, AnotherProgramHoldsTheFileAtStart)
{
    quit();
    const QByteArray before = contentsOf(database.path());
    QProcess other;
    holdTheFile(other, database.path());

    restart();
    const QString holder = "python3 (process " + QString::number(other.processId()) + ")";
    EXPECT_THAT(scorer->texts(),
                ElementsAre("Held by another program",
                            database.path() + " is locked by " + holder +
                                ", so tallyo can neither check it nor write into it. Let that "
                                "program finish, or quit it, and start tallyo again.",
                            "Ok"));
    EXPECT_EQ(warnings.take().value(0),
              "Cannot open the database " + database.path() + ": the file is locked by " + holder);
    expectHomeToSayWhy();
    quit();
    EXPECT_EQ(contentsOf(database.path()), before);

    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    restart();
    scorer->tap(scorer->row("recentMatches", 0));
    scorer->tap("openBtn");
    EXPECT_EQ(driver::ScoringScreen(*scorer).score(), "1 / 0");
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

/// A scorer's documents folder, with a file that holds a scored match, made to give trouble before
/// tallyo starts on it.
struct Documents {
    QString folder;
    QString file = folder + "/tallyo.db";
    QByteArray scored;   ///< the file of the match, 48 balls in all
    QByteArray begun;    ///< that file when it held the first ball
    QByteArray thousand; ///< the file of that match and 999 more like it
    QString skipped;     ///< why the trouble could not be made here
    std::optional<support::SmallDisk> disk;
    std::optional<QSize> window; ///< the size that the window takes at start, if not the least
    std::shared_ptr<QProcess> other;

    /// A crash while the match was young left a journal, which lies beside a backup put back later.
    void putBackABackupBesideAnOldJournal(const QString& where) const
    {
        write(where, begun);
        crashWhileStoring(where, 10);
        write(where, scored);
    }
};

/// What lies beside a file for SQLite to apply to it, and the file last.
QStringList withWhatLiesBeside(const QString& file)
{
    QStringList files;
    for (const char* end : {"-journal", "-wal"})
        if (QFileInfo::exists(file + end))
            files.append(file + end);
    return files << file;
}

TEST_F(FileTrouble, EveryTroubleOfTheFileLeavesAWayBackToTheMostBalls)
{
    const QByteArray begun = contentsOf(database.path());
    scoreSingles(47);
    quit();
    const QByteArray scored = contentsOf(database.path());
    // A thousand and more matches: SQLite's check reads them for many times as long as start-up
    // takes to come to the list.
    database.reopen();
    support::storeCopies(999);
    quit();
    const QByteArray thousand = contentsOf(database.path());

    const QString damaged = "The file is damaged";
    const QString foreign = "Not the file's journal";
    using support::readOnly;
    using support::searchable;
    using support::writable;
    const struct {
        const char* trouble;
        std::function<void(Documents&)> make;
        QString title; ///< of the notice at start, if there is one
        testing::Matcher<std::string> says;
        bool leftAsItIs = false; ///< the file and what lies beside it, in their place
        testing::Matcher<QStringList> logged = testing::_;
        std::function<void(Documents&)> mend; ///< takes the trouble away, where nothing else does
        bool asSomebodyElse = false; ///< for whom permissions bind, as they do not for root
    } troubles[] = {
        {.trouble = "plain damage",
         .make =
             [](Documents& documents) {
                 write(documents.file, documents.scored);
                 support::damage(documents.file, support::Damage::BitsFlippedInAPageOfBalls);
             },
         .title = damaged,
         .says = HasSubstr("To rescue what can still be read, quit tallyo and run"),
         .leftAsItIs = true},
        {"an own hot journal, a crash's",
         [](Documents& documents) {
             write(documents.file, documents.scored);
             crashWhileStoring(documents.file);
         },
         "", testing::_},
        // Neither is the file's own, and the file is left as it is.
        {"a foreign journal beside a backup",
         [](Documents& documents) { documents.putBackABackupBesideAnOldJournal(documents.file); },
         foreign, HasSubstr("Without the journal, the file is sound, and it holds 48 balls.")},
        {"a later journal beside a backup",
         [](Documents& documents) {
             write(documents.file, documents.scored);
             crashWhileStoring(documents.file);
             write(documents.file, documents.scored);
         },
         foreign, HasSubstr("Without the journal, the file is sound, and it holds 48 balls.")},
        {"an old copy present",
         [](Documents& documents) {
             // An earlier start found a journal beside the file as it was begun, and was killed
             // before its check answered.
             const QString older = documents.file + ".as-found";
             ASSERT_TRUE(QDir().mkdir(older));
             write(older + "/tallyo.db", documents.begun);
             write(older + "/tallyo.db-journal", "a journal that is no journal");
             documents.putBackABackupBesideAnOldJournal(documents.file);
         },
         foreign, Not(HasSubstr("as-found"))},
        // A start that found a crash's journal was killed before its check answered, and then the
        // disk failed.
        {"damage after the journal of a crash was applied",
         [](Documents& documents) {
             write(documents.file, documents.scored);
             crashWhileStoring(documents.file);
             store::Connection(documents.file)
                 .select("SELECT 1 FROM sqlite_master", {}, [](const store::Row&) {});
             support::damage(documents.file, support::Damage::BitsFlippedInAPageOfBalls);
         },
         damaged, HasSubstr("Put back with that journal, it holds 348 balls, more than any")},
        {.trouble = "a full disk in the copy",
         .make =
             [](Documents& documents) {
                 // Made elsewhere, the file and its journal are put on a disk that has room for the
                 // journal's copy and for half the file's.
                 const QTemporaryDir elsewhere;
                 const QString made = elsewhere.filePath("tallyo.db");
                 write(made, documents.scored);
                 crashWhileStoring(made);
                 const QByteArray file = contentsOf(made);
                 const QByteArray journal = contentsOf(made + "-journal");
                 documents.disk.emplace(documents.folder, 2 * journal.size() + file.size() * 3 / 2);
                 if (documents.skipped = documents.disk->problem(); !documents.skipped.isEmpty())
                     return;
                 write(documents.file, file);
                 write(documents.file + "-journal", journal);
             },
         .title = "Something went wrong",
         .says = HasSubstr("No space left on device"),
         .leftAsItIs = true},
        // SQLite would apply the journal that lies beside the file that the link leads to, so that
        // is the journal that is told from the file's own.
        {"a link to a file with a journal beside it that is not its own",
         [](Documents& documents) {
             const QString target = documents.folder + "/elsewhere/tallyo.db";
             ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
             documents.putBackABackupBesideAnOldJournal(target);
             ASSERT_TRUE(QFile::link(target, documents.file));
         },
         foreign,
         AllOf(HasSubstr("Without the journal, the file is sound, and it holds 48 balls."),
               HasSubstr("~/Documents/elsewhere/tallyo.db-journal"))},
        // Damage that only the check finds.
        {.trouble = "another program taking the file a while at a time during the check",
         .make =
             [](Documents& documents) {
                 write(documents.file, documents.scored);
                 support::damage(documents.file, support::Damage::IndexOutOfStepWithItsTable);
                 documents.other = std::make_shared<QProcess>();
                 support::holdFile(*documents.other, documents.file, 0.7, 8);
             },
         .title = damaged,
         .says = HasSubstr("To rescue what can still be read"),
         .leftAsItIs = true},
        // Another program turned the file to WAL mode, and was killed once it had put an index
        // out of step with its table in the WAL: the file alone is sound.
        {"damage in the WAL",
         [](Documents& documents) {
             write(documents.file, documents.scored);
             QProcess other;
             other.start(
                 "/usr/bin/python3",
                 {"-c",
                  "import os, sqlite3, sys\n"
                  "def run(*statements):\n"
                  "    file = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                  "    for statement in statements: file.execute(*statement)\n"
                  "    file.close()\n"
                  "keeper = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                  "keeper.execute('PRAGMA journal_mode = WAL')\n"
                  "index = 'ballbyballdetail_by_innings'\n"
                  "sql = keeper.execute('SELECT sql FROM sqlite_master WHERE name = ?',\n"
                  "    (index,)).fetchone()[0]\n"
                  "redefine = 'UPDATE sqlite_master SET sql = ? WHERE name = ?'\n"
                  "run(('PRAGMA writable_schema = ON',), (redefine, (sql + ' WHERE 0', index)))\n"
                  "run(('UPDATE ballbyballdetail SET innings = innings + 1',))\n"
                  "run(('PRAGMA writable_schema = ON',), (redefine, (sql, index)))\n"
                  "os.kill(os.getpid(), 9)",
                  documents.file});
             ASSERT_TRUE(other.waitForFinished());
             ASSERT_GT(QFileInfo(documents.file + "-wal").size(), 0)
                 << other.readAllStandardError().toStdString();
         },
         damaged,
         AllOf(HasSubstr("Put back without that journal, it holds 48 balls, more than any"),
               HasSubstr("and tallyo.db-wal and tallyo.db-shm under the same number"))},
        // Another program turned the file to WAL mode, and stored a team in the WAL.
        {.trouble = "damage in WAL mode",
         .make =
             [](Documents& documents) {
                 write(documents.file, documents.scored);
                 support::damage(documents.file, support::Damage::BitsFlippedInAPageOfBalls);
                 store::Connection file(documents.file);
                 file.execute("PRAGMA journal_mode = WAL");
                 file.execute("INSERT INTO teammaster (name) VALUES ('Otago')");
             },
         .title = damaged,
         .says = HasSubstr("and tallyo.db-wal and tallyo.db-shm under the same number"),
         .leftAsItIs = true},
        {.trouble = "a read-only folder",
         .make =
             [&](Documents& documents) {
                 write(documents.file, documents.scored);
                 ASSERT_TRUE(QFile(documents.file).setPermissions(writable));
                 ASSERT_TRUE(QFile(documents.folder).setPermissions(readOnly | searchable));
             },
         .title = "Cannot be written to",
         .says = HasSubstr(
             "~/Documents/tallyo.db: the folder it lies in cannot be written to, so no journal "
             "can be made beside it."),
         .leftAsItIs = true,
         .mend =
             [&](Documents& documents) {
                 ASSERT_TRUE(QFile(documents.folder).setPermissions(writable | searchable));
             },
         .asSomebodyElse = true},
        {.trouble = "a named pipe",
         .make =
             [](Documents& documents) {
                 write(documents.file + ".aside", documents.scored);
                 ASSERT_EQ(mkfifo(QFile::encodeName(documents.file), 0644), 0);
             },
         .title = "Something went wrong",
         .says = "Cannot open the database ~/Documents/tallyo.db: it is a named pipe, not a file",
         .leftAsItIs = true,
         .mend =
             [](Documents& documents) {
                 ASSERT_TRUE(QFile::remove(documents.file));
                 ASSERT_TRUE(QFile::rename(documents.file + ".aside", documents.file));
             }},
        // Of all that the list reads, only the mark of the latest match meets the damage. The rows
        // of the latest matches are drawn as the window takes the height that a window manager
        // gives it, outside any handler of ours.
        {.trouble = "damage that the list meets before the check answers",
         .make =
             [](Documents& documents) {
                 write(documents.file, documents.thousand);
                 support::damage(documents.file, support::Damage::IndexListsRowsThatAreGone);
                 documents.window = QSize(1024, 2000);
             },
         .title = damaged,
         .says = HasSubstr("To rescue what can still be read"),
         .leftAsItIs = true,
         // In SQLite's own words, not the check's: the list met the damage first.
         .logged = Contains("database disk image is malformed")},
    };

    QStringList skipped;
    const QTemporaryDir homes;
    // Somebody else, in root's group, reaches the scorers' homes.
    ASSERT_TRUE(QFile(homes.path()).setPermissions(writable | searchable));
    // The rescue that the README teaches, of tallyo installed as it says, in every scorer's home.
    const QString installed = homes.filePath("installed");
    support::installInto(installed);
    int row = 0;
    for (const auto& [trouble, make, title, says, leftAsItIs, logged, mend, asSomebodyElse] :
         troubles) {
        SCOPED_TRACE(trouble);
        const QString home = homes.filePath(QString::number(++row));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QFile(home).setPermissions(writable | searchable));
        ASSERT_TRUE(QFile::link(installed + "/.local", home + "/.local"));
        Documents documents{
            .folder = home + "/Documents", .scored = scored, .begun = begun, .thousand = thousand};
        ASSERT_TRUE(QDir().mkpath(documents.folder));
        make(documents);
        if (!documents.skipped.isEmpty()) {
            skipped.append(u"%1: %2"_s.arg(trouble, documents.skipped));
            continue;
        }
        const QString& file = documents.file;
        // Where a link leads, which is where the file lies, and what lies beside it.
        const QString real = QFileInfo(file).canonicalFilePath();
        const QString folder = QFileInfo(real).path();
        const QMap<QString, QByteArray> before = filesIn(folder);

        QString notice;
        QString command;
        const auto start = [&, &title = title, &says = says, &logged = logged] {
            restart(file, documents.window);
            scorer->waitUntil(
                [&] {
                    return !scorer->sees("contentLbl") ||
                           !scorer->text("contentLbl").contains("is now trying");
                },
                std::chrono::seconds(30));
            EXPECT_EQ(scorer->dialogTitle(), title);
            notice = scorer->sees("contentLbl") ? scorer->text("contentLbl") : "";
            // The scorer's home as a shell abbreviates it.
            EXPECT_THAT(QString(notice).replace(home, "~").toStdString(), says);
            // Every command that it teaches, copied as the scorer would.
            for (const QString& paragraph : commandsIn(notice))
                command += (command.isEmpty() ? "" : " && ") + copied(paragraph);
            const QStringList warned = warnings.take();
            EXPECT_THAT(warned, logged);
            if (!title.isEmpty()) {
                EXPECT_THAT(warned.filter("Cannot open the database " + file + ": "),
                            Not(IsEmpty()));
                expectHomeToSayWhy();
            }
            try {
                store::InitDatabase(file).awaitCheck();
            } catch (const platform::Error&) {
            }
            (void)warnings.take();
            quit();
        };
        asSomebodyElse ? support::asSomebodyElse(start) : start();
        if (documents.other) {
            documents.other->kill();
            documents.other->waitForFinished();
        }

        // The file as it was found is there, in its place or in a copy beside it, and so is every
        // copy that an earlier start kept, until the file is found sound.
        const QMap<QString, QByteArray> after = filesIn(folder);
        const QStringList kept = JournalCopy::keptOf(real);
        const QStringList asLeft =
            QFileInfo(real).isFile() ? withWhatLiesBeside(real) : QStringList{};
        const std::optional<int> ballsAsLeft = asLeft.isEmpty() ? std::nullopt : ballsOf(asLeft);
        if (ballsAsLeft && title.isEmpty()) {
            EXPECT_EQ(after.keys(), QStringList{"tallyo.db"});
            continue;
        }
        const auto asFound = [&](const QString& in) {
            return std::ranges::all_of(
                QStringList{"tallyo.db", "tallyo.db-journal", "tallyo.db-wal"},
                [&](const QString& name) { return after.value(in + name) == before.value(name); });
        };
        EXPECT_TRUE(asFound("") ||
                    std::ranges::any_of(kept,
                                        [&](const QString& copy) {
                                            return asFound(QDir(folder).relativeFilePath(copy) +
                                                           "/");
                                        }))
            << notice.toStdString();
        for (const auto& [name, bytes] : before.asKeyValueRange()) {
            // The index of a WAL is SQLite's to change as it reads.
            if (name.contains(".as-found") || (leftAsItIs && !name.endsWith("-shm"))) {
                EXPECT_EQ(after.value(name), bytes) << name.toStdString();
            }
        }

        // Every way back, and the balls it leads to.
        std::map<std::string, int> ways;
        if (ballsAsLeft)
            ways["as tallyo left it"] = *ballsAsLeft;
        for (const QString& copyFolder : kept) {
            const QString copy = copyFolder + "/tallyo.db";
            if (const std::optional<int> balls = ballsOf({copy}))
                ways[copy.toStdString() + " alone"] = *balls;
            if (const QStringList with = withWhatLiesBeside(copy); with.size() > 1) {
                if (const std::optional<int> balls = ballsOf(with))
                    ways[copy.toStdString() + " with its journal"] = *balls;
            }
        }
        if (title == damaged) {
            const support::Outcome rescue = support::runInShell(
                support::commandInReadme("The file", "tallyo-rescue"), homes.path(), home);
            ways["the rescue"] = rescue.output.section(": ", 1).toInt();
            QFile::remove(homes.filePath("rescued.db"));
        }
        // A file put back that holds the whole match again is scored into as before.
        const auto expectTheMatchToGoOn = [&] {
            restart(file);
            scorer->tap(scorer->row("recentMatches", 0));
            scorer->tap("openBtn");
            driver::ScoringScreen screen(*scorer);
            EXPECT_EQ(screen.score(), "48 / 0");
            scorer->tap("scbtnTwo");
            EXPECT_EQ(screen.score(), "50 / 0");
            EXPECT_THAT(support::audit(), IsEmpty());
            quit();
        };
        if (mend) {
            mend(documents);
            EXPECT_EQ(contentsOf(file), scored);
            expectTheMatchToGoOn();
            continue;
        }
        if (command.isEmpty()) {
            EXPECT_THAT(notice.toStdString(), Not(HasSubstr("run\n")));
            continue;
        }

        // Followed as the notice says, the way it leads with keeps as many balls as any, and
        // nothing lies beside the file put back for SQLite to take as its own but what was kept
        // with it.
        const QString work = home + "/work";
        ASSERT_TRUE(QDir().mkpath(work));
        const support::Outcome followed = support::runInShell(command, work, home);
        ASSERT_EQ(followed.exitCode, 0) << followed.errors.toStdString();
        const std::optional<int> balls = ballsOf(withWhatLiesBeside(real));
        ASSERT_TRUE(balls) << command.toStdString();
        if (notice.contains("it holds")) {
            EXPECT_THAT(notice.toStdString(),
                        HasSubstr(u"it holds %1 balls"_s.arg(*balls).toStdString()));
        }
        for (const auto& [way, wayBalls] : ways)
            EXPECT_GE(*balls, wayBalls) << way;
        const QMap<QString, QByteArray> followedTo = filesIn(folder);
        for (const QString end : {"-journal", "-wal", "-shm"}) {
            if (const QString beside = QFileInfo(real).fileName() + end;
                followedTo.contains(beside)) {
                EXPECT_TRUE(std::ranges::any_of(kept, [&](const QString& copy) {
                    return after.value(QDir(folder).relativeFilePath(copy) + '/' + beside) ==
                           followedTo.value(beside);
                })) << beside.toStdString();
            }
        }
        // Nothing that was found is lost on the way.
        for (const auto& [name, bytes] : after.asKeyValueRange()) {
            if (!name.endsWith("-shm")) {
                EXPECT_THAT(followedTo.values(), Contains(bytes)) << name.toStdString();
            }
        }
        if (*balls == 48 && !command.contains("tallyo-rescue"))
            expectTheMatchToGoOn();
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.join("; ").toStdString();
}

TEST_F(FileTrouble, ADamagedFileIsSaidToBeAndWrittenNothingInto)
{
    // Enough balls to fill pages of their own.
    scoreSingles(47);
    quit();
    const QByteArray sound = contentsOf(database.path());

    using support::Damage;
    const QString damagedText =
        database.path() +
        " is damaged, so tallyo writes nothing into it. To rescue what can still be read, quit "
        "tallyo and run\n\n" +
        QDir(QCoreApplication::applicationDirPath()).filePath("tallyo-rescue") + ' ' +
        database.path() +
        "\n\nThen, in the same folder, put rescued.db in the damaged file's place with\n\nmv "
        "--backup=numbered rescued.db " +
        database.path() + "\n\nwhich keeps the damaged file beside it, its name numbered.";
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

TEST_F(FileTrouble, DamageThatAScreenOfTheMatchMeetsIsSaidToBeAndTheMatchStaysInSight)
{
    quit();
    const QByteArray sound = contentsOf(database.path());
    const struct {
        const char* screen;
        std::function<void()> read;
    } ways[] = {
        {"scorecard", [&] { scorer->tap("Scorecard"); }},
        {"over edit",
         [&] {
             scorer->tap("Edit a bowl");
             driver::OverEditPage(*scorer).pickSide("A");
         }},
    };
    for (const auto& [screen, read] : ways) {
        SCOPED_TRACE(screen);
        {
            QFile file(database.path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(sound);
        }
        restart();
        scorer->tap(scorer->row("recentMatches", 0));
        scorer->tap("openBtn");
        support::damage(database.path(), support::Damage::HeaderOverwritten);
        const QByteArray damaged = contentsOf(database.path());

        read();
        scorer->waitUntil([&] { return scorer->dialogTitle() == "The file is damaged"; });
        EXPECT_THAT(warnings.take(), Contains("Cannot open the database " + database.path() +
                                              ": the file is damaged"));
        scorer->tap("Ok");
        EXPECT_TRUE(active<ui::ScoreMasterView>());
        EXPECT_EQ(scorer->dialogTitle(), "");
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
