#include "support/DatabaseTest.h"
#include "support/SoapServer.h"

#include <QFile>
#include <QProcess>

namespace {

using support::TemporaryDatabase;

/// A script carried out by the replay program, for a match that a real service follows.
class Publish : public support::DatabaseTest {
protected:
    Publish()
    {
        TemporaryDatabase::query("INSERT INTO syncsettings (sc_url) VALUES (?)",
                                 {server.address()});
        // Each script sets up a match of its own: the first that the file holds, then the second.
        for (const int match : {1, 2}) {
            TemporaryDatabase::query(
                "INSERT INTO zor (zorid, scorerid, idtype) VALUES (?, ?, 'MATCH')",
                {"M-" + QString::number(match), match});
        }
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }

    /// Carries out the lines, and answers how the program ended.
    int replay(const QByteArrayList& lines)
    {
        QFile script(_folder.filePath("script"));
        script.open(QIODevice::WriteOnly);
        script.write(R"({"do": "match", "version": "Shorter Version", "overs": 20, "toss": "A",)"
                     R"( "decision": "Bat", "teams": [{"name": "A", "players": ["a", "b", "c"]},)"
                     R"( {"name": "B", "players": ["x", "y", "z"]}]})"
                     "\n" +
                     lines.join('\n') + '\n');
        script.close();

        QProcess program;
        program.start(REPLAY_PROGRAM, {database.path(), script.fileName()});
        EXPECT_TRUE(program.waitForFinished());
        return program.exitCode();
    }

    /// The kinds of the documents that the service has received, in order.
    QStringList received()
    {
        QStringList kinds;
        for (const QStringList& call : server.takeCalls())
            kinds += call.value(2);
        return kinds;
    }

    support::SoapServer server;

private:
    QTemporaryDir _folder;
};

/// The documents sent as a match is set up and then after each of its balls.
QStringList documents(int balls)
{
    QStringList kinds{"MatchDetail", "TeamMember"};
    for (int ball = 0; ball < balls; ++ball)
        kinds += {"EquationCard", "FallOfWicketsCard", "BattingCard", "BowlingCard"};
    return kinds;
}

TEST_F(Publish, EveryDocumentIsDeliveredBeforeTheProgramEndsWhateverTheEnd)
{
    const QByteArrayList balls(40, R"({"do": "ball", "runs": 1})");
    EXPECT_EQ(replay(balls), 0);
    EXPECT_EQ(received(), documents(static_cast<int>(balls.size())));

    // A refused line ends the program, but not before what went before it has been delivered.
    EXPECT_NE(replay({R"({"do": "ball", "runs": 2})", R"({"do": "ball", "runs": -1})"}), 0);
    EXPECT_EQ(received(), documents(1));
}

} // namespace
