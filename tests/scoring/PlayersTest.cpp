/*
 * Checks who bats and who bowls: the choices the engine makes by itself, those made by hand,
 * retirements and returns, and changes to the sides during play. The tests mix balls with commands
 * and compare the next ball, the cards or the stored rows with expected text. Several reopen the
 * match midway, which shows that a choice was stored and not merely held in memory. Undo is tried
 * after returns and retirements, because it has to decide which of those go with the ball and
 * which stay.
 */
#include "scoring/MatchTest.h"

namespace scoring {
namespace {

using Players = MatchTest;

TEST_F(Players, TheBowlerOfAnOverIsTheLastFromThatEnd)
{
    hands.bowler("b10");
    play("0 0 0");
    hands.bowler("b3");
    play("0 0 0");
    // b10 may bowl the second over although he began the first, since it was b3 who finished it.
    EXPECT_EQ(next().bowler.name, "b10");

    play("0 0 0 0 0 0");
    // b3 bowled last from this end, so the third over falls to him and not to b10, who has just
    // bowled.
    EXPECT_EQ(next().bowler.name, "b3");

    start(limitedOvers);
    hands.bowler("b10");
    play("0 0 0 0 0 0");
    EXPECT_EQ(next().bowler.name, "b11") << "nobody bowls two overs running";
}

TEST_F(Players, ASubstituteNeitherBatsNorBowlsUnlessChosen)
{
    replay::MatchSetup setup = sidesAAndB(limitedOvers);
    for (replay::Side& side : setup.teams)
        side.substitutes = {side.name.toLower() + "12"};
    hands.setUp(setup);
    // A substitute may be listed anywhere.
    TemporaryDatabase::query("UPDATE matchplayers SET is_substitute = 1 WHERE id = ?",
                             {player("b1").id});
    hands.reopen();
    EXPECT_EQ(nextBall(), "0/0 0 a1* a2 b11");

    play("W W W W W W W W W W");
    // Ten wickets in ten balls leave the striker's place empty: a12 is not sent in by himself, but
    // can be chosen by hand below.
    EXPECT_EQ(nextBall(), "0/10 1.4 * a8 b10") << "all out, as without a substitute";
    hands.batsmen({"a12", "a8"});
    play("1");
    EXPECT_EQ(battingCard().last(), "a12 1(1) not out");

    hands.endInnings();
    // b1 is now a substitute, so the innings is opened by b2 and b3.
    EXPECT_EQ(nextBall(), "0/0 0 b2* b3 a11");
    play("0 0 0 0 0 0");
    EXPECT_EQ(next().bowler.name, "a10");
    hands.bowler("a12");
    EXPECT_EQ(next().bowler.name, "a12");
}

TEST_F(Players, ChoicesStandThroughEveryOtherCommand)
{
    play("1 W");
    hands.bowler("b4");
    hands.batsmen({"a1", "a8"});
    hands.penalty("A");
    hands.correct({.innings = 1, .ball = 1, .runs = 3});
    hands.endOver();
    // The corrected 3 runs and the penalty of 5 make 8. b4 had been chosen for the first over but
    // bowled no ball in it, and the choice carries over to the next one.
    EXPECT_EQ(nextBall(), "8/1 1 a1* a8 b4");

    play("W 0");
    // a8 took the third place in the order, so the next man in is a4 and not a3.
    EXPECT_EQ(column("batsman_name FROM matchbattingdetails ORDER BY batting_order_no"),
              "a1 a2 a8 a4");
}

TEST_F(Players, AStrikeChangedByHandStandsUntilTheNextBall)
{
    // Each row gives a label, the balls to play first and the command that must leave the strike
    // alone.
    const std::tuple<const char*, QString, std::function<void()>> cases[] = {
        {"the bowler of the first over", "", [this] { hands.bowler("b4"); }},
        {"the bowler of a new over", "0 0 0 0 0 0", [this] { hands.bowler("b3"); }},
        {"the over given to another bowler", "0 0", [this] { hands.overWasBy("b4"); }},
        {"a penalty to the batting side", "1", [this] { hands.penalty("A"); }},
        {"a penalty to the fielding side", "1", [this] { hands.penalty("B"); }},
        {"a correction that turns the batsmen about", "1 0",
         [this] { hands.correct({.innings = 1, .ball = 2, .runs = 1}); }},
        {"a correction of the score alone", "1 0",
         [this] { hands.correct({.innings = 1, .ball = 1, .runs = 3}); }},
        {"a correction that changes nothing", "1 0",
         [this] { hands.correct({.innings = 1, .ball = 1}); }},
        {"a batsman brought in", "W",
         [this] {
             // The first name is the striker, so a2 has to be named first to keep the strike he
             // was given.
             hands.batsmen({"a2", "a9"});
         }},
        {"a retirement", "1",
         [this] {
             // Once a1 has been given the strike, a2 is the non-striker, and it is he who leaves.
             hands.retire({"Retired Hurt", End::NonStriker});
         }},
        {"a ball added to the over", "0 0 0 0 0 0", [this] { hands.addBall(); }},
        {"the over ended", "0 0", [this] { hands.endOver(); }},
        {"nothing but the reopen", "1", [] {}},
    };
    for (const auto& [command, balls, give] : cases) {
        SCOPED_TRACE(command);
        // A new match for each row, so that no choice from the row before is left over.
        start(limitedOvers);
        if (!balls.isEmpty())
            play(balls);
        // Read after the balls, since runs and the end of an over turn the strike. The man not due
        // to face is picked, so the choice always differs from what the engine would do.
        const QString chosen = next().nonStriker.name;
        hands.strike(chosen);

        give();
        EXPECT_EQ(next().striker.name, chosen);
        hands.reopen();
        EXPECT_EQ(next().striker.name, chosen) << "after a reopen";
        play("0");
        // Only the newest ball is looked at. It must carry the chosen striker together with the
        // mark that he was put there by hand.
        EXPECT_EQ(column("striker_batsman_name || ' ' || is_striker_change FROM ballbyballdetail "
                         "ORDER BY id DESC LIMIT 1"),
                  chosen + " 1");
    }
}

TEST_F(Players, AnOverGivenAwayTakesItsWicketsFromWhoeverBowledThem)
{
    play("C&B 0");
    hands.bowler("b9");
    play("C:b1 0 0 0");

    // The over had two bowlers, and b5 takes the balls and wickets of both.
    hands.overWasBy("b5");

    EXPECT_THAT(bowlingCard(), ElementsAre("b5 1-1-0-2"));
    EXPECT_THAT(battingCard(), ElementsAre("a1 0(1) c & b b5", "a2 0(0) not out",
                                           "a3 0(2) c b1 b b5", "a4 0(3) not out"));
    // In a caught and bowled the catcher is the bowler, so he changes to b5 as well. The other
    // catch stays with b1.
    EXPECT_EQ(column("fielder_name FROM ballbyballdetail WHERE is_fow"), "b5 b1");
}

TEST_F(Players, ARetiredBatsmanComesBackIntoAnEmptyPlace)
{
    start(limitedOvers, 3);
    play("2");
    hands.retire({"Retired Not Out", End::Striker});
    play("W");
    // With three a side, one retired and one out, nobody is left to fill the striker's place.
    EXPECT_EQ(nextBall(), "2/1 0.2 * a2 b3");

    hands.batsmen({"a1", "a2"});
    // Taken after the return and before the ball, so the comparison below shows that undo removes
    // the ball but not the return.
    const QStringList back = everythingStored();
    play("4");
    EXPECT_EQ(battingCard().first(), "a1 6(2) not out");

    hands.reopen();
    hands.undo();
    EXPECT_EQ(everythingStored(), back);
    EXPECT_EQ(nextBall(), "2/1 0.2 a1* a2 b3");
}

TEST_F(Players, OneBroughtBackAfterRetiringIsNotOutOnTheCardAtOnce)
{
    play("2");
    hands.retire({"Retired Hurt", End::Striker});
    play("W");
    hands.batsmen({"a1", "a2"});
    // He has not faced a ball since coming back, so the card cannot wait for one to drop the
    // retirement.
    EXPECT_EQ(battingCard().first(), "a1 2(1) not out");

    hands.reopen();
    // Sent away again without a ball, a1 gets his earlier retirement back on the card.
    changeBatsman(Command::MODE_REPLACEBATSMAN, player("a1"), "a5");
    EXPECT_EQ(battingCard().first(), "a1 2(1) retd hurt") << "sent back before a ball";
    hands.batsmen({"a1", "a2"});
    hands.endInnings();
    EXPECT_EQ(battingCard().first(), "a1 2(1) not out");

    start(limitedOvers);
    hands.retire({"Retired Hurt", End::Striker});
    hands.batsmen({"a1", "a2"});
    hands.retire({"Retired Hurt", End::NonStriker});
    EXPECT_THAT(battingCard(), ElementsAre("a2 0(0) retd hurt"))
        << "back before the first ball, as if he had never left";

    start(limitedOvers);
    play("2");
    hands.retire({"Retired Hurt", End::Striker});
    play("W");
    hands.batsmen({"a1", "a2"});
    // a1 came back only after the wicket, so undoing it takes back his return too: a3 bats again
    // and a1 is retired as before.
    hands.undo();
    EXPECT_EQ(nextBall(), "2/0 0.1 a3* a2 b11") << "the wicket that let him back undone";
    EXPECT_THAT(battingCard(), ElementsAre("a1 2(1) retd hurt", "a2 0(0) not out"));
}

TEST_F(Players, OneWhoRetiresAgainBeforeTheBallHeCameBackForLeavesAsHeRetiredLast)
{
    play("2");
    hands.retire({"Retired Hurt", End::Striker});
    hands.batsmen({"a1", "a2"});
    hands.retire({"Retired Out", End::Striker});
    play("1");
    // The later retirement replaces the earlier one, and undoing the single must not bring "retd
    // hurt" back.
    EXPECT_EQ(battingCard().first(), "a1 2(1) Retd out");

    hands.undo();
    EXPECT_EQ(battingCard().first(), "a1 2(1) Retd out") << "undoing a later ball";
}

TEST_F(Players, UndoLeavesOneWhoCameBackAtHisNewEnd)
{
    play("0");
    hands.retire({"Retired Hurt", End::Striker});
    hands.retire({"Retired Hurt", End::NonStriker});
    // a1 left from the striker's end and returns at the other one. Neither the undo nor the choice
    // of a bowler after it may move him back.
    hands.batsmen({"a3", "a1"});
    play("0");

    hands.undo();
    hands.bowler("b4");

    EXPECT_EQ(nextBall(), "0/0 0.1 a3* a1 b4");
}

TEST_F(Players, OneWhoRetiredOutStaysOutUnlessTheBallBeforeIsUndone)
{
    play("1");
    hands.retire({"Retired Out", End::NonStriker});
    EXPECT_EQ(nextBall(), "1/0 0.1 a2* a3 b11");
    expectRefusal("is out", [this] { hands.batsmen({"a1", "a2"}); });

    // The retirement followed this ball and goes with it, so a1 is on strike again as if nothing
    // had happened.
    hands.undo();
    EXPECT_EQ(nextBall(), "0/0 0 a1* a2 b11");
    EXPECT_THAT(battingCard(), IsEmpty());
}

TEST_F(Players, OnlyARetirementIsTakenBetweenBalls)
{
    for (const replay::Departure& departure :
         {replay::Departure{"B", End::Striker}, {"RO", End::NonStriker}}) {
        SCOPED_TRACE(departure.kind.toStdString());
        start(limitedOvers);
        play("1");
        expectRefusal("Between balls a batsman can only retire.", [&] { hands.retire(departure); });
    }
}

TEST_F(Players, AnOpenerWhoRetiresBeforeTheFirstBallLeavesTheOrderAsItIs)
{
    hands.retire({"Retired Hurt", End::Striker});
    play("0");
    // a1 keeps the first line although he faced no ball, and a3 comes in behind a2 even though he
    // faces first.
    EXPECT_THAT(battingCard(),
                ElementsAre("a1 0(0) retd hurt", "a2 0(0) not out", "a3 0(1) not out"));
}

TEST_F(Players, AMistakenBatsmanIsPutRightInThisInningsOnly)
{
    start(multiDay);
    play("4");
    hands.followOn();
    hands.batsmen({"a3", "a2"}); // a1 has no ball in this innings: he is simply replaced
    play("W 2");
    // The man who came in after a3 had already scored 2, so a7 takes over that ball and its runs.
    hands.batsmen({"a7", "a2"});

    EXPECT_THAT(battingCard(1), ElementsAre("a1 4(1) not out", "a2 0(0) not out"));
    EXPECT_THAT(battingCard(2), ElementsAre("a3 0(1) b b11", "a2 0(0) not out", "a7 2(1) not out"));
    // a3 can no longer be put in as a correction, because he has been out in this innings.
    expectRefusal("already batted", [this] { hands.batsmen({"a3", "a2"}); });

    const QStringList shown = everythingShown();
    // Replacing a batsman by himself is accepted and must leave everything shown as it was.
    changeBatsman(Command::MODE_UPDATEBATSMAN, next().striker, "a7");
    EXPECT_EQ(everythingShown(), shown);
}

TEST_F(Players, AreRenamedReplacedAndAddedDuringPlay)
{
    play("C:b1 1");
    // The apostrophe would end a quoted SQL string early, so this name also tests how names reach
    // the database.
    change({.eventtype = "EDIT", .playerid = player("b1").id, .playername = "O'Neil"});
    change({.eventtype = "ADD", .teamid = next().battingTeam, .playername = "a12"});
    EXPECT_EQ(liveState().batsman.last().getPlayerInfo(1).orderNo, 12);

    // The two ids are of different kinds: the one coming in is given as a person, the one going
    // out as a player of this match.
    const auto replace = [this](const QString& name, int personId) {
        change({.eventtype = "REPLACE", .inplayer = personId, .outplayer = player(name).id});
    };
    // Neither of these two calls may remove a3, for the calls after them still look him up by
    // name.
    replace("a3", personOf("a3"));
    replace("a3", 999);
    expectRefusal("same innings", [&] { replace("a3", personOf("a1")); });
    replace("a3", personOf("a12"));

    EXPECT_EQ(nextBall(), "1/1 0.2 a2* a12 b11");
    // a12 takes over the single that a3 had scored, and the side is back to eleven.
    EXPECT_THAT(battingCard(),
                ElementsAre("a1 0(1) c O'Neil b b11", "a2 0(0) not out", "a12 1(1) not out"));
    EXPECT_EQ(liveState().currBattingPlayers.size(), 11);
}

TEST_F(Players, OneAddedBeforeTheFirstBallDoesNotTakeOverTheBowling)
{
    // By default the last man of the side opens the bowling, b11 of eleven or b3 of three, so a
    // newcomer listed after him must not be taken for that man.
    change({.eventtype = "ADD", .teamid = next().fieldingTeam, .playername = "b12"});
    hands.batsmen({"a5", "a2"});
    EXPECT_EQ(nextBall(), "0/0 0 a5* a2 b11");
}

TEST_F(Players, OneAddedBetweenOversDoesNotTakeOverTheNextOneEvenAfterAReopen)
{
    play("0 0 0 0 0 0");
    change({.eventtype = "ADD", .teamid = next().fieldingTeam, .playername = "b12"});
    EXPECT_EQ(nextBall(), "0/0 1 a2* a1 b10");
    // The bowler of the next over has to be the same when the engine works it out afresh from what
    // is stored.
    hands.reopen();
    EXPECT_EQ(nextBall(), "0/0 1 a2* a1 b10");
}

} // namespace
} // namespace scoring
