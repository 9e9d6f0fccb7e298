/*
 * Checks the look-ups and column updates of the ledger against one fixed innings that the fixture
 * plays before each test. The expected ball numbers and totals are read off that innings, so
 * changing its balls changes nearly all of them. Some tests also check that queries do not read
 * whole tables, and others that a ball survives being stored and that updates touch just the rows
 * and columns meant.
 */
#include "scoring/MatchTest.h"

#include "scoring/ledger/Rows.h"
#include "store/DbTransaction.h"
#include "support/QueryPlans.h"

namespace scoring {
namespace {

using delivery::Transaction;

/// The look-ups, over two overs and a wide.
class Ledger : public MatchTest {
protected:
    Ledger()
    {
        // These are balls 1 to 8. The wide and the no-ball are not fair deliveries, so ball 4 is
        // 0.2 and ball 8 is 0.6.
        play("1 2WD 4NB! W 0 0 0 P");
        hands.penalty("A");
        // Balls 9 to 16. Ball 9 is a wide ahead of the second over's first fair ball, and ball 16
        // is a wide that opens a third over without a fair ball.
        play("WD 0 0 0 0 0 3LB  WD");
    }

    static QList<int> numbers(const QList<Transaction>& balls)
    {
        QList<int> result;
        for (const Transaction& ball : balls)
            result.append(ball.ballNo);
        return result;
    }

    // Both are read once the base class has opened the match and before the balls are played, so
    // the side is the one batting first and stays so after the innings changes.
    const int match = next().matchId;
    const int side = next().battingTeam;
    TransactionManager manager;
    TransactionDao dao;
};

TEST_F(Ledger, AnOverHoldsTheExtrasBowledBeforeItsFirstFairBall)
{
    EXPECT_THAT(numbers(manager.getOverTransactions(match, side, 1, 1)),
                ElementsAre(9, 10, 11, 12, 13, 14, 15));
    // Any ball of the over can name it. The total is 1 + 3 + 5 = 9 without penalties, whereas the
    // over's bar below shows 19 with two penalties of 5.
    EXPECT_EQ(manager.getTotalRunsOFOver(match, side, 0.3, 1), 9);
    EXPECT_EQ(manager.getFairDeliveriesCount(match, side, 1.6, 1), 6);
    EXPECT_THAT(manager.getOversBowled(match, 1), ElementsAre("1", "2", "3"));
    EXPECT_EQ(manager.getLastTwoBowlers(match, side, 1).bowler2Name, "b10");
    EXPECT_THAT(manager.getManhattenGraphDetails(match, side, 1, side, 2),
                ElementsAre(ElementsAre(ManhattanBar{"A", 0, 19, 0}, ManhattanBar{"A", 1, 4, 0},
                                        ManhattanBar{"A", 2, 1, 0}),
                            IsEmpty()));
}

TEST_F(Ledger, FindsBallsEveryWayItCan)
{
    const int opener = player("b11").id;
    // The newest ball comes first.
    EXPECT_THAT(numbers(manager.getLastTwoTransactionByTeam(match, side, 1)), ElementsAre(16, 15));
    // Where nothing is found, as in the second innings here, a ball numbered 0 comes back instead
    // of an error.
    EXPECT_THAT(numbers({dao.getLastTransactionByMatch(match), dao.getInning(match, 1),
                         dao.getTransactionOfOver(side, match, 0.1, 1), dao.getInning(match, 2),
                         manager.getLastTransactionByTeam(match, side, 2)}),
                ElementsAre(16, 16, 1, 0, 0));
    // The next ball by the same bowler after 0.5 is ball 8, at 0.6.
    EXPECT_THAT(numbers(dao.getBowlerNextSpell(match, opener, 0.5)), ElementsAre(8));
    EXPECT_THAT(numbers(dao.getballbyballDetails(match, opener, 1, 1)), ElementsAre(16));
    EXPECT_EQ(manager.getTransactionByBallNo(match, side, 1, 8).penalty.runs, 5);
    EXPECT_EQ(manager.getTransactionByBallNo(match, side, 1, 2).runs, 2);
    EXPECT_THAT(wholeTableReads(), IsEmpty());
}

TEST_F(Ledger, NoCommandReadsTheRowsOfOtherMatches)
{
    hands.undo();
    hands.correct({.innings = 1, .ball = 1, .runs = 2});
    hands.overWasBy("b4");
    hands.retire({"Retired Hurt"});
    changeBatsman(Command::MODE_UPDATEBATSMAN, next().nonStriker, "a9");
    change({.eventtype = "EDIT", .playerid = player("b4").id, .playername = "b44"});
    change({.eventtype = "ADD", .teamid = side, .playername = "a12"});
    // Relies on the steps before it: a9 was brought to the crease and a12 added to the side just
    // above.
    change({.eventtype = "REPLACE", .inplayer = personOf("a12"), .outplayer = player("a9").id});
    hands.endInnings();
    hands.reopen();
    EXPECT_THAT(wholeTableReads(), IsEmpty());
}

TEST_F(Ledger, ABallComesBackAsItWasEntered)
{
    hands.enter(ballOf("3NB!+LB:b2"));
    // These details have to be set on the pending ball before it is sent. The short run explains
    // why 2 runs are stored for a ball entered with 3.
    model.updateDelivery([](Transaction& ball) {
        ball.shortRuns = 1;
        ball.ballPitched = {.x = 300, .y = 300};
        ball.chanceType = "RO";
        ball.chancePlayer = ball.nonStriker.id;
    });
    hands.send(Command::MODE_TRANSACTION);
    const Transaction entered = liveState().arrInnings.first().currentTransaction;
    const Transaction stored = manager.getLastTransactionByTeam(match, side, 1);

    EXPECT_EQ(rowFromDelivery(stored), rowFromDelivery(entered));
    EXPECT_EQ(stored.extras, entered.extras);
    EXPECT_EQ(stored.runs, 2);
    EXPECT_EQ(stored.ballPitched.sectorNo, 3);
    EXPECT_EQ(next().ballPitched, delivery::BallCoordinates());
    EXPECT_EQ(next().chancePlayer, 0);
}

TEST_F(Ledger, RewritesSingleColumnsInPlace)
{
    // The test leaves figures that contradict the balls, while the audit in TearDown demands that
    // they agree. The transaction therefore ends uncommitted with the test body, before that
    // audit.
    store::DbTransaction neverCommitted;
    // Adds 100 to the scores after ball 14, not to ball 14 itself.
    dao.updateBallbyBallDetailsTotalScore(100, side, match, 1, 14);
    // 1.3 stands for its whole over, so seven rows change, the leading wide among them.
    dao.updateBowlerInOver(match, {.bowlerName = "x"}, next().fieldingTeam, 1.3, 1);
    Transaction last = manager.getLastTransactionByTeam(match, side, 1);
    last.editStrikerInfo([](delivery::PlayerInfo& figures) {
        figures.totalRuns = 77;
        figures.out = delivery::Out::named("LBW");
    });
    manager.updateMatchBattingExcludeDissmissal(last);

    EXPECT_EQ(column("ball_no FROM ballbyballdetail WHERE total_score > 100"), "15 16");
    EXPECT_EQ(column("count(*) FROM ballbyballdetail WHERE bowler_name = 'x'"), "7");
    // The runs were written, but the dismissal set on the same ball was left out of the update.
    EXPECT_EQ(column("dismissal_name FROM matchbattingdetails WHERE runs_scored = 77"), "Not Out");
}

} // namespace
} // namespace scoring
