/*
 * Replays short innings, corrects balls that are already stored and checks how far each correction
 * carries: to who faced the later balls, to the running scores, to the cards and to the next ball.
 * The tests enter balls through the inherited helpers and then compare stored rows or the live
 * state with expected text, so later assertions in a test build on its earlier corrections. Balls
 * are addressed by innings and by a number that counts each delivery from 1, extras included.
 */
#include "scoring/MatchTest.h"

namespace scoring {
namespace {

class Corrections : public MatchTest {
protected:
    static QString strikers() { return column("striker_batsman_name FROM ballbyballdetail"); }
    static QString scores() { return column("total_score FROM ballbyballdetail"); }
    // First and last over touched by the latest correction, written as over.ball: 1.1 is the first
    // fair ball of the second over.
    static std::pair<double, double> reach()
    {
        return {liveState().editTransResult.startOver, liveState().editTransResult.endOver};
    }

    // Loads a stored ball of the first innings, swaps its extras for a single no-ball and sends
    // the edit. The dismissal is left on the ball, so it is the engine that has to drop one that a
    // no-ball does not allow.
    void makeNoBall(int ballNo)
    {
        model.update([ballNo](ScoreboardState& state) {
            state.modifyTrans = TransactionManager().getTransactionByBallNo(
                next().matchId, next().battingTeam, 1, ballNo);
            state.modifyTrans->extras = {state.newExtra<delivery::NoBall>()};
        });
        hands.send(Command::MODE_EDIT_TRANSACTION);
    }
};

TEST_F(Corrections, NewRunsTurnTheStrikeUpToTheNextWicketAndShiftEveryLaterScore)
{
    play("0 0 2 0 0 0  0 W 1");
    hands.penalty("A");
    play("1");

    hands.correct({.innings = 1, .ball = 2, .runs = 1});

    // With a single on ball 2, a2 faces balls 3 to 6 and a1 ball 7. The turn stops there, because
    // a2 must still be the man out on ball 8. Scores shift to the end all the same: 4 after ball
    // 9, then 5 for the penalty and 1 more make 10.
    EXPECT_EQ(strikers(), "a1 a1 a2 a2 a2 a2 a1 a2 a3 a1");
    EXPECT_EQ(scores(), "0 1 3 3 3 3 3 3 4 10");
    EXPECT_EQ(reach(), std::pair(0.2, 1.1));
    EXPECT_EQ(column("team_score FROM matchbattingdetails WHERE dismissal_type"), "3");
}

TEST_F(Corrections, CarryTheStrikeNeitherPastARetirementNorPastAChangeByHand)
{
    play("0 0");
    hands.retire({"Retired Hurt", End::NonStriker});
    play("0 0");
    hands.strike("a3");
    play("0");

    hands.correct({.innings = 1, .ball = 1, .runs = 1});
    hands.correct({.innings = 1, .ball = 3, .runs = 1});

    // The first correction gives ball 2 to a2 and stops at his retirement. The second gives ball 4
    // to a3, while ball 5 stays with a3 because he was put on strike by hand.
    EXPECT_EQ(strikers(), "a1 a2 a1 a3 a3");
    EXPECT_EQ(battingCard()[1], "a2 0(1) retd hurt");
}

TEST_F(Corrections, KeepTheMaidenRightWhenTheOverEndsBeyondTheirReach)
{
    // The wicket on ball 2 ends the reach of the correction, but a maiden depends on the runs of
    // the whole over, so it has to be worked out beyond that reach.
    play("2 W 0 0 0 0");
    hands.correct({.innings = 1, .ball = 1, .runs = 0});
    EXPECT_THAT(bowlingCard(), ElementsAre("b11 1-1-0-1"));
    hands.correct({.innings = 1, .ball = 1, .runs = 4, .shot = "Fours"});
    EXPECT_THAT(bowlingCard(), ElementsAre("b11 1-0-4-1"));
}

TEST_F(Corrections, OfARunOutLeaveTheNewcomerAtTheDismissedMansEnd)
{
    play("1~RO:b1 0 0");
    hands.correct({.innings = 1, .ball = 1, .runs = 2});
    EXPECT_EQ(strikers(), "a1 a1 a1");
    EXPECT_EQ(nextBall(), "2/1 0.3 a1* a3 b11");
}

TEST_F(Corrections, ANewBowlerTakesTheOverAndItsBallTakesTheNewRuns)
{
    play("2NB+BY C&B 0 0 0 0 0  1");
    hands.correct({.innings = 1, .ball = 4, .runs = 2, .bowler = "b5"});

    // The new bowler gets the whole over, the no-ball and its 3 runs included: 3 + 2 makes 5. That
    // is why the reach starts at 0 and not at 0.3, where the corrected ball lies.
    EXPECT_THAT(bowlingCard(), ElementsAre("b10 0.1-0-1-0", "b11 0-0-0-0", "b5 1-0-5-1"));
    EXPECT_EQ(scores(), "3 3 3 5 5 5 5 6");
    EXPECT_EQ(reach().first, 0);
}

TEST_F(Corrections, ANewFielderReachesTheCardAndNothingElseChanges)
{
    play("0 1RO:b1 0");
    // The 3 runs sent along with the new fielder are not taken over; a1 keeps his 1 off 2 balls.
    hands.correct({.innings = 1, .ball = 2, .runs = 3, .fielder = "b7"});
    EXPECT_EQ(battingCard().first(), "a1 1(2) run out b7");
    EXPECT_EQ(reach(), std::pair(0.2, 0.2));
}

TEST_F(Corrections, AnotherStrikerTakesOverTheBallsButNotOnceHeIsOut)
{
    play("W 2 2");
    hands.correct({.innings = 1, .ball = 2, .striker = "a9"});
    // a9 takes both balls that a3 had faced, so a3 drops off the card.
    EXPECT_THAT(battingCard(), ElementsAre("a1 0(1) b b11", "a2 0(0) not out", "a9 4(2) not out"));

    hands.correct({.innings = 1, .ball = 3, .striker = "a2"});
    EXPECT_EQ(nextBall(), "4/1 0.3 a2* a9 b11");

    expectRefusal("bat on", [this] { hands.correct({.innings = 1, .ball = 3, .striker = "a1"}); });
    expectRefusal("negative", [this] { hands.correct({.innings = 1, .ball = 3, .runs = -1}); });
    // Three balls are stored, so number 4 has nothing to correct.
    model.update([](ScoreboardState& state) { state.modifyTrans->ballNo = 4; });
    expectRefusal("not stored", [this] { hands.send(Command::MODE_EDIT_TRANSACTION); });
}

TEST_F(Corrections, CannotHaveOneWhoRetiredOutBatOn)
{
    play("0");
    hands.retire({"Retired Out", End::Striker});
    play("4");
    expectRefusal("bat on", [this] { hands.correct({.innings = 1, .ball = 2, .striker = "a1"}); });
}

TEST_F(Corrections, ABatsmanBowledByWhatWasANoBallBatsOn)
{
    play("W 2 0");
    makeNoBall(1);
    // With a1 no longer out, the balls his successor faced become his: the no-ball, the 2 and the
    // 0 make 2(3).
    EXPECT_THAT(battingCard(), ElementsAre("a1 2(3) not out", "a2 0(0) not out"));

    play("W");
    makeNoBall(4);
    EXPECT_EQ(nextBall(), "4/0 0.2 a1* a2 b11");
}

TEST_F(Corrections, DecideWhoFacesOnceTheBallBeyondTheirReachIsUndone)
{
    play("0 W");
    hands.correct({.innings = 1, .ball = 1, .runs = 1});
    hands.undo();
    // The wicket had kept the single from turning the strike any further. Once it is undone, a2
    // faces, and this must not count as a change made by hand.
    EXPECT_EQ(nextBall(), "1/0 0.1 a2* a1 b11");
    EXPECT_FALSE(next().isStrikerChange);

    play("W");
    hands.correct({.innings = 1, .ball = 1, .striker = "a9"});
    hands.undo();
    EXPECT_EQ(nextBall(), "1/0 0.1 a2* a9 b11");
}

TEST_F(Corrections, OfTheBattingOrderLeaveANewInningsAsItWasOpened)
{
    play("0");
    hands.endInnings();
    hands.correct({.innings = 1, .ball = 1, .striker = "a11"});
    // a11 now stands in the first innings as a batsman, yet he still opens the bowling in the
    // second.
    EXPECT_EQ(nextBall(), "0/0 0 b1* b2 a11");

    start(multiDay);
    play("0");
    hands.followOn();
    hands.correct({.innings = 1, .ball = 1, .striker = "a11"});
    play("4");
    EXPECT_THAT(battingCard(2), ElementsAre("a1 4(1) not out", "a2 0(0) not out"));
}

} // namespace
} // namespace scoring
