/*
 * Takes dismissals, chances and retirements through their dialogs and checks what the ball, the
 * batsman and the score keep of them. A tap on lblOut opens the list of kinds, and a batsman or a
 * fielder is then asked for where the kind needs one. Where a test tries several entries on the
 * first ball, it undoes each before the next.
 */
#include "PadTest.h"
#include "support/Audit.h"

using support::battingCard;
using support::nextBall;
using testing::ElementsAre;
using testing::IsEmpty;

namespace ui {
namespace {

using DismissalFlowTest = PadTest;

TEST_F(DismissalFlowTest, EachKindAsksForWhatItNeeds)
{
    // The row is the text in the list and the kind is the text stored for the batsman; an empty
    // fielder means that none is stored.
    struct Flow {
        QString row;
        QStringList taps;
        QString kind;
        QString batsman;
        QString fielder;
        int runs = 0;
    };
    // Bowled, LBW, and caught and bowled store the bowler b11 as the fielder. In the last flow the
    // choice of fielder is cancelled: the batsman is still out caught, with no fielder, once a run
    // button is tapped.
    const QList<Flow> flows{
        {"BOWLED", {}, "B", "a1", "b11"},
        {"CAUGHT", {"b4", "ok"}, "C", "a1", "b4"},
        {"CAUGHT AND BOWLED", {}, "C&B", "a1", "b11"},
        {"LBW", {}, "LBW", "a1", "b11"},
        {"STUMP", {"b7", "ok"}, "ST", "a1", "b7"},
        {"RUN OUT", {"a2", "ok", "b3", "ok", "scbtnTwo"}, "RO", "a2", "b3", 2},
        {"HIT WICKET", {}, "Hit Wicket", "a1"},
        {"HANDLE BALL", {"scbtnZero"}, "Handled The Ball", "a1"},
        {"HIT BALL TWICE", {}, "Hit The Ball Twice", "a1"},
        {"OBTRUCT FIELD", {"a2", "ok"}, "Obstruct Field", "a2"},
        {"TIMEDOUT", {"a1", "ok"}, "Timed Out", "a1"},
        {"CAUGHT", {"can", "scbtnZero"}, "C", "a1"},
    };

    start();
    for (const Flow& flow : flows) {
        SCOPED_TRACE(qPrintable(flow.row));
        tap(QStringList{"lblOut", flow.row, "ok"} + flow.taps);
        EXPECT_EQ(field().score(), QString::number(flow.runs) + " / 1");
        EXPECT_EQ(lastBall().ballNo, 1);
        EXPECT_EQ(lastBall().fielderName, flow.fielder);
        // The batsman is looked up by name, as the run out and the obstruction take a2 and not the
        // striker.
        const auto& side = scoring::liveState().currBattingPlayers;
        const auto batsman = std::ranges::find(side, flow.batsman, &delivery::Player::name);
        EXPECT_EQ(batsman->getPlayerInfo(1).out.outType, flow.kind);
        field().undo();
    }
}

TEST_F(DismissalFlowTest, TheKindsOfferedFollowTheExtras)
{
    start(support::multiDay);
    tap({"lblNB", "lblOut"});
    EXPECT_THAT(scorer->texts("outList"), ElementsAre("RUN OUT"));
    // Cancelling the list leaves the no-ball lit, so it is tapped again to put it out before the
    // wide.
    tap({"can", "lblNB", "lblWD", "lblOut"});
    EXPECT_THAT(scorer->texts("outList"), ElementsAre("STUMP", "RUN OUT", "HIT WICKET"));
    tap({"can", "lblWD", "lblOut"});
    EXPECT_EQ(scorer->texts("outList").size(), 11);

    tap({"RUN OUT", "ok", "can"});
    EXPECT_THAT(field().litToggles(), IsEmpty());
}

TEST_F(DismissalFlowTest, AFreeHitIsShownAndProtectsTheBatsman)
{
    start();
    play("NB");
    EXPECT_FALSE(scorer->sees("freeHit"));
    play("NB!");
    EXPECT_TRUE(scorer->sees("freeHit"));

    const QList<std::pair<QString, QString>> refusals{
        {"BOWLED", "Bowled"}, {"CAUGHT", "Caught"}, {"CAUGHT AND BOWLED", "C&B"},
        {"LBW", "LBW"},       {"STUMP", "Stumped"}, {"HIT WICKET", "Hit Wicket"}};
    for (const auto& [row, word] : refusals) {
        tap({"lblOut", row, "ok"});
        EXPECT_EQ(takeNotice(), "Its a Free hit Ball. Cant " + word + " Out");
        EXPECT_THAT(field().litToggles(), IsEmpty());
    }

    // Two no-balls and the run make 3. A run out is let through on the free hit, which this ball
    // uses up.
    play("1RO:b2");
    EXPECT_EQ(field().score(), "3 / 1");
    EXPECT_FALSE(scorer->sees("freeHit"));
}

TEST_F(DismissalFlowTest, AWicketIsStoredWithItsOwnFielder)
{
    start();
    const QStringList chance{"Chance", "a1", "rdCaught", "b2", "ok"};
    const QStringList runOut{"lblOut", "RUN OUT", "ok", "a2", "ok"};
    // The fielder is that of the last dismissal entered, and a wicket without one must not borrow
    // b2 from the chance. A tap on a lit lblOut takes the dismissal back, so it takes a second tap
    // to open the list again.
    const QList<std::pair<QStringList, QString>> entries{
        {chance + QStringList{"lblOut", "CAUGHT", "ok", "b5", "ok"}, "b5"},
        {chance + QStringList{"lblOut", "HIT WICKET", "ok"}, ""},
        {runOut + QStringList{"b3", "ok", "lblOut", "lblOut", "STUMP", "ok", "b7", "ok"}, "b7"},
        {runOut + QStringList{"can"} + chance + QStringList{"scbtnOne"}, ""},
        // With the dismissal taken back, the ball is left with the chance and its fielder.
        {chance + runOut + QStringList{"b3", "ok", "lblOut", "scbtnOne"}, "b2"},
    };
    for (const auto& [taps, fielder] : entries) {
        tap(taps);
        EXPECT_EQ(lastBall().ballNo, 1);
        EXPECT_EQ(lastBall().fielderName, fielder) << qPrintable(taps.join(u' '));
        field().undo();
    }
}

TEST_F(DismissalFlowTest, AChanceGoesWithOneBall)
{
    start();
    // Read before the ball, as the single brings a2 on strike and the non-striker would then be
    // a1.
    const int nonStriker = scoring::liveDelivery().nonStriker.id;
    tap({"Chance", "a2", "rdRunOut", "ok", "scbtnOne"});
    EXPECT_EQ(lastBall().chanceType, "RO");
    EXPECT_EQ(lastBall().chancePlayer, nonStriker);
    play("0");
    EXPECT_EQ(lastBall().chancePlayer, 0);
}

TEST_F(DismissalFlowTest, ARetirementIsNoBall)
{
    start();
    play("2");
    // a3 comes in for a1, a4 for a2, and a5 when a3 goes too. The overs stay at 0.1 from the one
    // ball played.
    field().retire({"Retired Hurt"});
    field().retire({"Retired Not Out", replay::End::NonStriker});
    field().retire({"Retired Out"});
    EXPECT_EQ(field().overs(), "0.1");
    EXPECT_EQ(field().batsman(replay::End::Striker), "a5");
    EXPECT_EQ(field().batsman(replay::End::NonStriker), "a4");
    EXPECT_THAT(battingCard(), testing::IsSupersetOf({"a1 2(1) retd hurt", "a2 0(0) retd notout",
                                                      "a3 0(0) Retd out"}));
    EXPECT_THAT(support::audit(), IsEmpty());
}

TEST_F(DismissalFlowTest, AFailedRetirementDoesNotGoWithTheNextBall)
{
    start();
    tap({"lblWD", "Hurt", "a1"});
    tapAndFail("ok");
    EXPECT_THAT(field().litToggles(), ElementsAre("lblWD"));
    // The wide is stored with a1 still batting, so the retirement that failed has been forgotten.
    tap({"scbtnZero"});
    EXPECT_EQ(nextBall(), "1/0 0 a1* a2 b11");
}

} // namespace
} // namespace ui
