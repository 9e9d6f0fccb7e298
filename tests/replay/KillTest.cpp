#include "replay/CommandHands.h"
#include "support/Audit.h"
#include "support/DatabaseTest.h"
#include "support/Scorebook.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <random>

namespace {

using support::TemporaryDatabase;
using testing::IsEmpty;

/// The replay program, killed while it scores.
class Kill : public testing::Test {
protected:
    static constexpr int balls = 120;

    Kill()
    {
        QFile script(_folder.filePath("script"));
        script.open(QIODevice::WriteOnly);
        script.write(R"({"do": "match", "version": "Shorter Version", "overs": 20, "toss": "A",)"
                     R"( "decision": "Bat", "teams": [{"name": "A", "players": ["a", "b", "c"]},)"
                     R"( {"name": "B", "players": ["x", "y", "z"]}]})"
                     "\n");
        for (int ball = 1; ball <= balls; ++ball) {
            script.write(QString(R"({"do": "ball", "runs": %1})").arg(ball % 4).toUtf8() + '\n');
            script.write(R"({"do": "correct", "innings": 1, "ball": 1, "runs": )" +
                         QByteArray::number(ball % 2) + "}\n");
        }
    }

    ~Kill() override { closeDatabase(); }

    void startOnANewFile()
    {
        closeDatabase();
        _path = _folder.filePath(QString::number(++_runs) + ".db");
        _linesDone = 0;
        _replay.start(REPLAY_PROGRAM, {_path, _folder.filePath("script")});
        ASSERT_TRUE(_replay.waitForStarted());
    }

    void waitForLine(int line)
    {
        while (_linesDone < line && _replay.waitForReadyRead())
            countLines();
        ASSERT_GE(_linesDone, line) << _replay.readAllStandardError().toStdString();
    }

    void killAfter(qint64 microseconds)
    {
        QThread::usleep(microseconds);
        _replay.kill();
        _replay.waitForFinished();
        countLines();
    }

    void expectNothingLost()
    {
        store::InitDatabase(_path).initDatabase();
        EXPECT_EQ(TemporaryDatabase::query("PRAGMA integrity_check").first().first(), "ok");
        EXPECT_THAT(support::audit(), IsEmpty());

        // A ball may have been stored in the moment before it could be acknowledged.
        const auto stored = TemporaryDatabase::query("SELECT id FROM ballbyballdetail").size();
        EXPECT_GE(stored, _linesDone / 2);
        EXPECT_LE(stored, _linesDone / 2 + 1);

        replay::CommandHands hands;
        if (_linesDone > 0)
            hands.reopen();
        else
            hands.setUp(support::sidesAAndB(support::limitedOvers));
        support::play(hands, "1 W 4");
        EXPECT_EQ(scoring::liveState().arrInnings.first().currentTransaction.ballNo, stored + 3);
        EXPECT_THAT(support::audit(), IsEmpty());
    }

private:
    void countLines() { _linesDone += static_cast<int>(_replay.readAll().count('\n')); }

    static void closeDatabase()
    {
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }

    QTemporaryDir _folder;
    QProcess _replay;
    QString _path;
    int _runs = 0;
    int _linesDone = 0;
};

/// More kills can be asked for with TALLYO_KILLS.
TEST_F(Kill, AtAnyMomentLosesNoAcknowledgedBall)
{
    QElapsedTimer startUp;
    startUp.start();
    startOnANewFile();
    waitForLine(1);
    const qint64 firstStart = startUp.nsecsElapsed() / 1000;
    killAfter(0);

    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    const auto upTo = [&random](qint64 limit) { return static_cast<int>(random() % limit); };
    const int kills = std::max(24, qEnvironmentVariableIntValue("TALLYO_KILLS"));
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        startOnANewFile();
        if (kill % 3 == 0) {
            killAfter(upTo(firstStart));
        } else {
            waitForLine(1 + upTo(balls));
            killAfter(upTo(3000));
        }
        expectNothingLost();
    }
}

} // namespace
