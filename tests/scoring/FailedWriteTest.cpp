#include "scoring/MatchTest.h"

#include "delivery/TransactionException.h"

#include <QFile>

namespace scoring {
namespace {

using namespace Qt::StringLiterals;
using replay::CommandHands;

struct Case {
    const char* name;
    const char* wording; ///< how its error begins
    std::function<void(CommandHands&)> command;
    QString version = limitedOvers;
};

void PrintTo(const Case& failing, std::ostream* out)
{
    *out << failing.name;
}

void sendChange(CommandHands& hands, const PlayerChange& change)
{
    hands.send(Command::MODE_ADDEDIT_PLAYER, QVariant::fromValue(change));
}

delivery::Transaction entered()
{
    return liveState().currentTrans.value_or(delivery::Transaction());
}

const char* const notStored = "Transactions Execution Unsuccessful: ";

const Case cases[] = {
    {"Ball", notStored, [](CommandHands& hands) { play(hands, "1NB+P+~RO:a1"); }},
    {"Undo", "Transactions Undo Execution Unsuccessful", &CommandHands::undo},
    {"AddBall", "Add ball Execution Unsuccessful", &CommandHands::addBall},
    {"EndOver", "", &CommandHands::endOver},
    {"OverWasBy",
     "Replace Bowler Execution Unsuccessful: ", [](CommandHands& hands) { hands.overWasBy("a4"); }},
    {"UpdateBatsman", "Update Batsmen Execution Unsuccessful: ",
     [](CommandHands& hands) {
         hands.batsmen({"b2", "b9"});
     }},
    {"Retire", "", [](CommandHands& hands) { hands.retire({"Retired Hurt"}); }},
    {"PenaltyToTheOtherSide", "", [](CommandHands& hands) { hands.penalty("A"); }},
    {"PenaltyToTheBattingSide", "", [](CommandHands& hands) { hands.penalty("B"); }},
    {"EndInnings", "", &CommandHands::endInnings, multiDay},
    {"FollowOn", "", &CommandHands::followOn, multiDay},
    {"CorrectRuns", notStored,
     [](CommandHands& hands) { hands.correct({.innings = 1, .ball = 1, .runs = 2}); }},
    {"CorrectBowler", notStored,
     [](CommandHands& hands) { hands.correct({.innings = 1, .ball = 1, .bowler = "b3"}); }},
    {"CorrectFielder", "blown", // as SQLite words it
     [](CommandHands& hands) { hands.correct({.innings = 1, .ball = 3, .fielder = "b3"}); }},
    {"SaveInterruption", "",
     [](CommandHands& hands) { hands.send(Command::MODE_EDIT_MATCHINTERRUPTIONS); }},
    {"DeleteInterruption", "",
     [](CommandHands& hands) { hands.send(Command::MODE_DELETE_MATCHINTERRUPTIONS, 1); }},
    {"Rename", "",
     [](CommandHands& hands) {
         sendChange(hands,
                    {.eventtype = "EDIT", .playerid = entered().bowler.id, .playername = "x"});
     }},
    {"Replace", "",
     [](CommandHands& hands) {
         sendChange(hands,
                    {.eventtype = "REPLACE", .inplayer = 5, .outplayer = entered().striker.id});
     }},
    {"Add", "",
     [](CommandHands& hands) {
         sendChange(hands,
                    {.eventtype = "ADD", .teamid = entered().battingTeam, .playername = "x"});
     }},
};

/// Fails a command at its first write, then at its second, and so on until it has none left to
/// fail. Triggers count the writes, so the failures come from SQLite itself.
class FailedWrite : public MatchTest, public testing::WithParamInterface<Case> {
protected:
    FailedWrite()
    {
        if (GetParam().version != limitedOvers)
            start(GetParam().version);
        model.update([](ScoreboardState& state) { state.objMatchInterruption = {}; });
        play("1 0 C:b1");
        hands.endInnings();
        play("0 0 0 0 P");
        hands.send(Command::MODE_EDIT_MATCHINTERRUPTIONS);
        play("W");
        // The over is left closed only for the command that reopens it.
        if (GetParam().name != "AddBall"_L1)
            play("0 0");
        // The innings that the command opens was opened once before, the other way round, and left
        // without a ball after a batsman of the side that now fields retired at once. A version
        // that kept such an innings in memory alone forgot it, but the command has his row to
        // clear away.
        if (GetParam().version == multiDay) {
            GetParam().name == "FollowOn"_L1 ? hands.endInnings() : hands.followOn();
            hands.retire({"Retired Hurt"});
            TemporaryDatabase::query("DELETE FROM matchinnings");
            hands.reopen();
        }

        TemporaryDatabase::query("CREATE TEMP TABLE fuse AS SELECT -1 AS writes_left");
        const QString tables = column("name FROM sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite%'");
        for (const QString& table : tables.split(u' ')) {
            for (const char* write : {"INSERT", "UPDATE", "DELETE"}) {
                TemporaryDatabase::query(
                    u"CREATE TEMP TRIGGER %1_%2 BEFORE %1 ON %2 BEGIN "
                    "SELECT RAISE(ABORT, 'blown') FROM fuse WHERE writes_left = 0; "
                    "UPDATE fuse SET writes_left = writes_left - 1; END"_s.arg(write, table));
            }
        }
    }

    [[nodiscard]] QByteArray fileContents() const
    {
        QFile file(database.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Whether the command went through with that many writes allowed.
    bool succeedsWith(int writes)
    {
        TemporaryDatabase::query("UPDATE fuse SET writes_left = ?", {writes});
        try {
            GetParam().command(hands);
            return true;
        } catch (const platform::Error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(GetParam().wording));
            return false;
        }
    }
};

TEST_P(FailedWrite, ChangesNothingAndTheCommandCanBeSentAgain)
{
    const QByteArray file = fileContents();
    const ScoreboardState before = liveState();
    const QStringList shown = everythingShown();

    int writes = 0;
    for (; !succeedsWith(writes); ++writes) {
        ASSERT_LT(writes, 100);
        ASSERT_EQ(fileContents(), file) << "write " << writes;
        ASSERT_EQ(liveState().arrInnings, before.arrInnings);
        ASSERT_EQ(liveState().matchInterruptions, before.matchInterruptions);
        ASSERT_EQ(nextBall(), shown.first().section(u' ', 0, 4));

        // Replacing a batsman by himself changes nothing, and shows what the engine holds.
        changeBatsman(Command::MODE_REPLACEBATSMAN, next().striker, next().striker.name);
        ASSERT_EQ(everythingShown(), shown) << "write " << writes;
    }
    EXPECT_GT(writes, 0);
}

INSTANTIATE_TEST_SUITE_P(EachCommand, FailedWrite, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

using FailedCommit = MatchTest;

TEST_F(FailedCommit, TakesTheEngineBackAndKeepsWhatWasEntered)
{
    play("0 0 0 0 0");
    hands.enter(ballOf("W"));
    const ScoreboardState before = liveState();
    {
        // A reader lets every write through, and stops only the commit.
        store::Connection reader(database.path());
        reader.execute("BEGIN");
        reader.select("SELECT * FROM ballbyballdetail", {}, [](const store::Row&) {});
        EXPECT_THROW(hands.send(Command::MODE_TRANSACTION), delivery::TransactionException);
        EXPECT_TRUE(liveState() == before);
    }
    hands.send(Command::MODE_TRANSACTION);
    EXPECT_EQ(nextBall(), "0/1 1 a2* a3 b10");
    EXPECT_THAT(bowlingCard(), ElementsAre("b11 1-1-0-1"));
}

} // namespace
} // namespace scoring
