/*
 * Kills the replay program at random moments while it scores a script, then opens the file it left
 * behind and compares it with what the program had acknowledged. The fixture first performs the
 * same script in this process, writing it to disk and noting how the match stands after each line.
 * The program acknowledges a line with a newline on its output, so the count of newlines picks the
 * note to compare with. A run goes in a fixed order of start, optional wait, kill and check,
 * because the check opens the file here and the next start closes it.
 */
#include "replay/CommandHands.h"
#include "replay/Script.h"
#include "support/Audit.h"
#include "support/DatabaseTest.h"
#include "support/Scorebook.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <random>

namespace {

using support::TemporaryDatabase;
using testing::AnyOf;
using testing::IsEmpty;

/// What the open match has stored, and who plays its next ball.
QString matchAsShown()
{
    const auto balls = TemporaryDatabase::query("SELECT id FROM ballbyballdetail").size();
    const delivery::Transaction next = *scoring::liveState().currentTrans;
    return QString("%1 balls, innings %2, %3%4")
        .arg(balls)
        .arg(next.innings)
        .arg(support::nextBall(), next.isStrikerChange ? " by hand" : "");
}

/// The replay program, killed while it scores.
class Kill : public testing::Test {
protected:
    static constexpr int balls = 120;

    /// Scores the script once without a kill, to know what each line leaves behind.
    Kill()
    {
        // Locals are destroyed in reverse order, so the script is flushed and closed first and the
        // rehearsal's database goes last, all before a program is started.
        const TemporaryDatabase rehearsal;
        replay::CommandHands hands;
        QFile script(_folder.filePath("script"));
        script.open(QIODevice::WriteOnly);
        const auto perform = [&](const QJsonObject& action) {
            const QByteArray line = QJsonDocument(action).toJson(QJsonDocument::Compact);
            replay::perform(line, hands);
            script.write(line + '\n');
            _shownAfter.append(matchAsShown());
        };

        const QJsonArray sides{QJsonObject{{"name", "A"}, {"players", players("a")}},
                               QJsonObject{{"name", "B"}, {"players", players("b")}}};
        perform({{"do", "match"},
                 {"version", "Shorter Version"},
                 {"overs", 20},
                 {"toss", "A"},
                 {"decision", "Bat"},
                 {"teams", sides}});
        // Read afresh at each use, since the line just performed may have changed who bats and
        // bowls.
        const auto next = [] { return *scoring::liveState().currentTrans; };
        // The script comes to 305 lines: the set-up, one end of innings, 24 changes of bowler, 17
        // of strike, 11 retirements of two lines each, and 120 balls each with a correction.
        for (int ball = 1; ball <= balls; ++ball) {
            if (ball == balls / 2)
                perform({{"do", "end-innings"}});
            if (ball % 5 == 0)
                perform({{"do", "bowler"}, {"name", anotherBowler(next())}});
            if (ball % 7 == 3)
                perform({{"do", "strike"}, {"name", next().nonStriker.name}});
            if (ball % 11 == 6) {
                // The one who retires is chosen to come back in place of the next in the order.
                const QJsonArray pair{next().striker.name, next().nonStriker.name};
                perform({{"do", "retire"}, {"kind", "Retired Hurt"}, {"end", "striker"}});
                perform({{"do", "batsmen"}, {"names", pair}});
            }
            perform({{"do", "ball"}, {"runs", ball % 4}});
            perform(
                {{"do", "correct"}, {"innings", next().innings}, {"ball", 1}, {"runs", ball % 2}});
        }
    }

    // The body runs before the members are destroyed, so the file is closed before its folder is
    // removed.
    ~Kill() override { closeDatabase(); }

    void startOnANewFile()
    {
        // This process still has the file of the previous check open.
        closeDatabase();
        _path = _folder.filePath(QString::number(++_runs) + ".db");
        _linesDone = 0;
        _replay.start(REPLAY_PROGRAM, {_path, _folder.filePath("script")});
        ASSERT_TRUE(_replay.waitForStarted());
    }

    void waitForLine(int line)
    {
        // The wait also ends when the program exits or times out, which the assertion below then
        // reports. That assertion leaves only this method, so the test's loop looks at
        // HasFailure() itself.
        while (_linesDone < line && _replay.waitForReadyRead())
            countLines();
        ASSERT_GE(_linesDone, line) << _replay.readAllStandardError().toStdString();
    }

    void killAfter(qint64 microseconds)
    {
        QThread::usleep(microseconds);
        _replay.kill();
        _replay.waitForFinished();
        // Lines acknowledged between the last read and the kill are counted only now. Without them
        // the file would be compared with too early a note.
        countLines();
    }

    [[nodiscard]] int lines() const { return static_cast<int>(_shownAfter.size()); }

    void expectNothingLost()
    {
        store::InitDatabase(_path).initDatabase();
        EXPECT_EQ(TemporaryDatabase::query("PRAGMA integrity_check").first().first(), "ok");
        EXPECT_THAT(support::audit(), IsEmpty());

        replay::CommandHands hands;
        if (_linesDone > 0) {
            hands.reopen();
            // A line may have been carried out in the moment before it could be acknowledged.
            EXPECT_THAT(matchAsShown(), AnyOf(_shownAfter[_linesDone - 1],
                                              _shownAfter.value(_linesDone, "no more")));
        } else {
            hands.setUp(support::sidesAAndB(support::limitedOvers));
        }
        // Three more balls show that the file can still be scored in, not merely read.
        const int ballNo = scoring::liveState().currentTrans->ballNo;
        support::play(hands, "1 W 4");
        EXPECT_EQ(scoring::liveState().currentTrans->ballNo, ballNo + 3);
        EXPECT_THAT(support::audit(), IsEmpty());
    }

private:
    static QJsonArray players(const QString& side)
    {
        QJsonArray names;
        for (int order = 1; order <= 5; ++order)
            names.append(side + QString::number(order));
        return names;
    }

    /// Of the fielding side, the first who would not bowl the next ball anyway.
    static QString anotherBowler(const delivery::Transaction& next)
    {
        for (const delivery::Player& fielder : scoring::liveState().currBowlingPlayers) {
            if (fielder.id != next.bowler.id)
                return fielder.name;
        }
        return {};
    }

    void countLines() { _linesDone += static_cast<int>(_replay.readAll().count('\n')); }

    static void closeDatabase()
    {
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }

    // Declared before the process, so it is destroyed after it and the program never outlives its
    // folder.
    QTemporaryDir _folder;
    QStringList _shownAfter; ///< by line
    QProcess _replay;
    QString _path;
    int _runs = 0;
    int _linesDone = 0;
};

/// More kills can be asked for with TALLYO_KILLS.
TEST_F(Kill, AtAnyMomentLosesNothingAcknowledged)
{
    // The first run is not checked. It only measures, in microseconds, how long the program takes
    // from its start to its first acknowledged line.
    QElapsedTimer startUp;
    startUp.start();
    startOnANewFile();
    waitForLine(1);
    const qint64 firstStart = startUp.nsecsElapsed() / 1000;
    killAfter(0);

    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    const auto upTo = [&random](qint64 limit) { return static_cast<int>(random() % limit); };
    // An unset or unreadable variable counts as 0, so there are at least 24 kills.
    const int kills = std::max(24, qEnvironmentVariableIntValue("TALLYO_KILLS"));
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        startOnANewFile();
        // Every third kill falls within the start-up time, often before anything is acknowledged.
        // The others come up to 2999 microseconds after a line drawn from the whole script.
        if (kill % 3 == 0) {
            killAfter(upTo(firstStart));
        } else {
            waitForLine(1 + upTo(lines()));
            killAfter(upTo(3000));
        }
        expectNothingLost();
    }
}

} // namespace
