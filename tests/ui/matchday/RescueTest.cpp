#include "replay/CommandHands.h"
#include "support/ApplicationTest.h"
#include "support/Files.h"
#include "support/Scorebook.h"
#include "support/Shell.h"

#include <QDir>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace {

using support::contentsOf;
using support::Damage;
using support::TemporaryDatabase;

/// A file with balls enough to fill pages of their own, in the documents folder of a scorer whose
/// home has a name that a shell would split.
class Rescue : public support::ApplicationTest {
protected:
    Rescue()
    {
        scorer.reset();
        window.reset();
        replay::CommandHands hands;
        hands.setUp(support::sidesAAndB(support::limitedOvers));
        support::play(hands, QStringList(47, "1").join(' '));
        balls = TemporaryDatabase::query("SELECT * FROM ballbyballdetail");
        quit();
        QDir(home).mkpath("Documents");
    }

    /// Quits, and leaves the file to other programs.
    void quit()
    {
        scorer.reset();
        window.reset();
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }

    /// The command that the notice of a damaged file gives, on its paragraph of its own.
    QString commandInTheNotice()
    {
        restart(file);
        scorer->waitUntil([&] { return scorer->dialogTitle() == "The file is damaged"; });
        const QStringList paragraphs = scorer->text("contentLbl").split("\n\n");
        scorer->tap("Ok");
        quit();
        // What the log says of a damaged file, FileTrouble tells.
        (void)warnings.take();
        const QStringList commands = paragraphs.filter(QRegularExpression("tallyo-rescue "));
        EXPECT_EQ(commands.size(), 1) << paragraphs.join('|').toStdString();
        return commands.value(0);
    }

    /// The README's command, carried out by the rescue that its install puts in the scorer's home.
    QString commandInTheReadme()
    {
        if (!QFile::exists(home + "/.local/bin/tallyo-rescue"))
            support::installInto(home);
        // The notice of tallyo installed so names the rescue beside the program.
        const QFileInfo program(home + "/.local/bin/tallyo");
        EXPECT_TRUE(QFileInfo(program.canonicalPath() + "/tallyo-rescue").isExecutable());
        return support::commandInReadme("The file", "tallyo-rescue");
    }

    /// The file in its place, damaged, and a folder of its own to rescue it in.
    QString damagedFileAndFolder(Damage damage)
    {
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(database.path(), file));
        support::damage(file, damage);
        const QString work = folder.filePath(QString::number(++runs));
        EXPECT_TRUE(QDir().mkpath(work));
        return work;
    }

    /// The balls of a rescued file, as tallyo opens it.
    QList<QVariantMap> ballsOf(const QString& rescued)
    {
        const store::InitDatabase opened(rescued);
        opened.initDatabase();
        opened.awaitCheck();
        const QList<QVariantMap> saved = TemporaryDatabase::query("SELECT * FROM ballbyballdetail");
        quit();
        return saved;
    }

    /// Everything in a folder, hidden or not.
    static QStringList entriesOf(const QString& work)
    {
        return QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System);
    }

    /// A rescue that ends having made nothing, and says why.
    static void expectNothingMade(const support::Outcome& rescue, const std::string& why)
    {
        EXPECT_NE(rescue.exitCode, 0);
        EXPECT_EQ(rescue.output, "") << "no count is given of balls that are not saved";
        EXPECT_THAT(rescue.errors.toStdString(), testing::EndsWith(why + "\n"));
    }

    const struct Teacher {
        const char* where;
        QString (Rescue::*command)();
    } teachers[2] = {
        {"README", &Rescue::commandInTheReadme},
        {"notice", &Rescue::commandInTheNotice},
    };

    QTemporaryDir folder;
    const QString home = folder.filePath("Scorer's home");
    const QString file = home + "/Documents/tallyo.db";
    QList<QVariantMap> balls;
    int runs = 0;
};

TEST_F(Rescue, TheCommandsTaughtSaveEveryWholeBallThatCanBeFoundAndMakeNoFileOfNothing)
{
    enum Saves { all, allButAFew, none };
    const struct {
        Damage damage;
        Saves saves;
        bool damagedInTheNotice = true;
    } damages[] = {
        // The rows whose places on the page are garbled are lost, and no garbled row is taken.
        {Damage::BitsFlippedInAPageOfBalls, allButAFew},
        // Every page of balls is whole, though no table reaches them any more.
        {Damage::RootOfBallsZeroed, all},
        // The same of every table, and the list of tables is found on pages of its own.
        {Damage::FirstPageZeroed, all, false},
        {Damage::CutShortMidPage, none},
        // The ball that the end of the file cuts short is left out.
        {Damage::CutShortByAByte, allButAFew},
        {Damage::BallsZeroed, none},
    };
    for (const auto& [damage, saves, damagedInTheNotice] : damages) {
        for (const auto& [where, command] : teachers) {
            if (!damagedInTheNotice && std::string_view(where) == "notice")
                continue;
            SCOPED_TRACE(std::string(support::nameOf(damage)) + ", from the " + where);
            const QString work = damagedFileAndFolder(damage);
            const QByteArray damaged = contentsOf(file);

            const support::Outcome rescue = support::runInShell((this->*command)(), work, home);
            EXPECT_EQ(contentsOf(file), damaged);
            const QString rescued = work + "/rescued.db";
            if (saves == none) {
                expectNothingMade(rescue, "No ball of " + file.toStdString() +
                                              " can be read. No rescued.db is made.");
                EXPECT_EQ(entriesOf(work), QStringList());
                continue;
            }
            ASSERT_EQ(rescue.exitCode, 0) << rescue.errors.toStdString();
            const QList<QVariantMap> saved = ballsOf(rescued);
            EXPECT_EQ(rescue.output, QString("balls rescued: %1\n").arg(saved.size()));
            EXPECT_EQ(rescue.errors, "") << "a rescue that works says no more than what it saved";
            EXPECT_EQ(entriesOf(work), QStringList("rescued.db"));
            if (saves == all)
                EXPECT_EQ(saved, balls);
            else
                EXPECT_THAT(saved.size(), testing::AllOf(testing::Ge(balls.size() - 8),
                                                         testing::Lt(balls.size())));
            for (const QVariantMap& ball : saved)
                EXPECT_TRUE(balls.contains(ball)) << ball.value("id").toInt();
        }
    }
}

TEST_F(Rescue, AnOlderRescuedDbIsLeftAsItIsAndNoneIsMade)
{
    for (const auto& [where, command] : teachers) {
        SCOPED_TRACE(std::string("from the ") + where);
        const QString work = damagedFileAndFolder(Damage::RootOfBallsZeroed);
        const QByteArray older = "What an earlier rescue saved.";
        QFile earlier(work + "/rescued.db");
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(older);
        earlier.close();

        expectNothingMade(support::runInShell((this->*command)(), work, home),
                          "rescued.db is here already, and is left as it is: move it aside, or "
                          "rescue in another folder.");
        EXPECT_EQ(contentsOf(work + "/rescued.db"), older);
        EXPECT_EQ(entriesOf(work), QStringList("rescued.db"));
    }
}

TEST_F(Rescue, NothingBesideTheFileThatALinkLeadsToIsReadOrMade)
{
    const struct {
        const char* file;
        QByteArray journal;
        bool writeAhead;
    } cases[] = {
        {"with a journal beside it", "Of another file, or of none.", false},
        // As another program may have left it.
        {"in write-ahead mode", {}, true},
    };
    for (const auto& [what, journal, writeAhead] : cases) {
        SCOPED_TRACE(what);
        const QString work = damagedFileAndFolder(Damage::RootOfBallsZeroed);
        const QString elsewhere = work + "-elsewhere";
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        const QString target = elsewhere + "/tallyo.db";
        ASSERT_TRUE(QFile::rename(file, target));
        ASSERT_TRUE(QFile::link(target, file));
        QFile damaged(target);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        if (writeAhead) {
            damaged.seek(18);
            damaged.write("\x02\x02");
        }
        damaged.close();
        const QByteArray bytes = contentsOf(target);
        QStringList beside{"tallyo.db"};
        if (!journal.isEmpty()) {
            QFile stray(target + "-journal");
            ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
            stray.write(journal);
            beside.append("tallyo.db-journal");
        }

        // tallyo, started on the file, would deal with what lies beside it before its notice.
        const support::Outcome rescue = support::runInShell(commandInTheReadme(), work, home);
        ASSERT_EQ(rescue.exitCode, 0) << rescue.errors.toStdString();
        EXPECT_EQ(contentsOf(target), bytes);
        EXPECT_EQ(entriesOf(elsewhere), beside);
        EXPECT_EQ(contentsOf(target + "-journal"), journal);
        EXPECT_EQ(entriesOf(work), QStringList("rescued.db"));
        EXPECT_EQ(ballsOf(work + "/rescued.db"), balls);
    }
}

TEST_F(Rescue, OnAFullDiskNoRescuedDbIsMade)
{
    for (const auto& [where, command] : teachers) {
        SCOPED_TRACE(std::string("from the ") + where);
        const QString work = damagedFileAndFolder(Damage::RootOfBallsZeroed);
        // Half the room that the rescue needs.
        const QByteArray room = "size=" + QByteArray::number(QFileInfo(file).size() / 2);
        if (mount("tmpfs", work.toLocal8Bit(), "tmpfs", 0, room.constData()) != 0)
            GTEST_SKIP() << "A small disk cannot be mounted here (" << std::strerror(errno)
                         << "), so the rescue is not tried on a full one.";
        const auto unmount = qScopeGuard([&] { umount2(work.toLocal8Bit(), MNT_DETACH); });

        const support::Outcome rescue = support::runInShell((this->*command)(), work, home);
        expectNothingMade(rescue, "failed, as said above. No rescued.db is made.");
        EXPECT_THAT(rescue.errors.toStdString(), testing::HasSubstr("database or disk is full"));
        EXPECT_EQ(entriesOf(work), QStringList());
    }
}

} // namespace
