#include "replay/CommandHands.h"
#include "support/ApplicationTest.h"
#include "support/Files.h"
#include "support/Scorebook.h"
#include "support/Shell.h"

#include <QDir>

namespace {

using support::contentsOf;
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
        const QStringList commands = paragraphs.filter(QRegularExpression("^sqlite3 "));
        EXPECT_EQ(commands.size(), 1) << paragraphs.join('|').toStdString();
        return commands.value(0);
    }

    QTemporaryDir folder;
    const QString home = folder.filePath("Scorer's home");
    const QString file = home + "/Documents/tallyo.db";
    QList<QVariantMap> balls;
};

TEST_F(Rescue, TheCommandsTaughtSaveTheBallsThatCanBeReadAndMakeNoFileOfNothing)
{
    const struct {
        support::Damage damage;
        bool savesBalls;
    } damages[] = {
        {support::Damage::BitsFlippedInAPageOfBalls, true},
        // What is cut off holds a part of the list of tables, and without it no row can be read.
        {support::Damage::CutShortMidPage, false},
    };
    const struct {
        const char* where;
        std::function<QString()> command;
    } teachers[] = {
        {"README", [] { return support::commandInReadme("The file", "rescued.db"); }},
        {"notice", [this] { return commandInTheNotice(); }},
    };
    int run = 0;
    for (const auto& [damage, savesBalls] : damages) {
        for (const auto& [where, command] : teachers) {
            SCOPED_TRACE(std::string(support::nameOf(damage)) + ", from the " + where);
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(database.path(), file));
            support::damage(file, damage);
            const QByteArray damaged = contentsOf(file);
            const QString work = folder.filePath(QString::number(++run));
            ASSERT_TRUE(QDir().mkpath(work));

            const support::Outcome rescue = support::runInShell(command(), work, home);
            EXPECT_EQ(contentsOf(file), damaged);
            const QString rescued = work + "/rescued.db";
            if (!savesBalls) {
                EXPECT_NE(rescue.exitCode, 0) << rescue.output.toStdString();
                EXPECT_FALSE(QFile::exists(rescued));
                continue;
            }
            ASSERT_EQ(rescue.exitCode, 0) << rescue.errors.toStdString();
            const store::InitDatabase opened(rescued);
            opened.initDatabase();
            opened.awaitCheck();
            // A garbled page may give a row of nothing, which is no ball of a match.
            const QList<QVariantMap> saved =
                TemporaryDatabase::query("SELECT * FROM ballbyballdetail WHERE match_id NOTNULL");
            EXPECT_EQ(rescue.output, QString("balls rescued: %1\n").arg(saved.size()));
            EXPECT_EQ(rescue.errors, "") << "a rescue that works says no more than what it saved";
            EXPECT_GT(saved.size(), balls.size() / 2);
            EXPECT_LT(saved.size(), balls.size());
            for (const QVariantMap& ball : saved)
                EXPECT_TRUE(balls.contains(ball)) << ball.value("id").toInt();
            quit();
        }
    }
}

} // namespace
