/*
 * Enters balls through the buttons and dialogs of the scoring pad and checks what is stored, what
 * the over shows and which toggles stay lit. Single taps go through the scorer or tap(), while
 * play() and field() give whole balls and commands. State builds up within a test, so an expected
 * score often includes the steps before it.
 */
#include "PadTest.h"

using support::nextBall;
using testing::ElementsAre;
using testing::IsEmpty;

namespace ui {
namespace {

using DeliveryEntryTest = PadTest;

/// Where the letters of a label stand, in its own coordinates.
QRectF lettersOf(const QQuickItem& label)
{
    const qreal left = label.property("leftPadding").toReal();
    const qreal room = label.width() - left - label.property("rightPadding").toReal();
    const qreal width = label.property("contentWidth").toReal();
    const int alignment = label.property("effectiveHorizontalAlignment").toInt();
    // With 180 of room and letters 60 wide, centred letters start 60 after the left padding and
    // right-aligned ones 120; with other alignments they start at the padding itself.
    const qreal free = alignment == Qt::AlignHCenter ? (room - width) / 2
                       : alignment == Qt::AlignRight ? room - width
                                                     : 0;
    return {left + free, 0, width, label.height()};
}

TEST_F(DeliveryEntryTest, OnlyAStrokeThatReachesTheRopeIsABoundary)
{
    start();
    // A four or six off a wide, byes or leg byes is stored as Others even when answered with Yes.
    // The score adds one run each for the no-ball and the wide: 4 + 4 + 6 + 5 + 5 + 4 + 6 = 34.
    const QList<std::pair<QStringList, QString>> entries{
        {{"scbtnFour", "Yes"}, "Fours"},
        {{"scbtnFour", "No"}, "Others"},
        {{"scbtnSix", "Yes"}, "Sixes"},
        {{"lblNB", "No", "scbtnFour", "Yes"}, "Fours"},
        {{"lblWD", "scbtnFour", "Yes"}, "Others"},
        {{"lblByes", "scbtnFour", "Yes"}, "Others"},
        {{"lblLB", "scbtnSix", "Yes"}, "Others"},
    };
    for (const auto& [taps, shot] : entries) {
        tap(taps);
        EXPECT_EQ(lastBall().shotType, shot) << qPrintable(taps.join(u' '));
        EXPECT_THAT(field().litToggles(), IsEmpty());
    }
    EXPECT_EQ(thisOver(), "4 4 6 4NB 4WD 4B 6LB");
    EXPECT_EQ(field().score(), "34 / 0");
}

TEST_F(DeliveryEntryTest, ExtrasExcludeEachOther)
{
    start(support::multiDay);
    tap({"lblWD", "lblNB"});
    EXPECT_EQ(takeNotice(), "Wide Ball Option is Selected!!!");
    tap({"lblByes", "lblLB", "lblWD"});
    EXPECT_THAT(field().litToggles(), ElementsAre("lblWD", "lblByes"));

    tap({"lblByes", "lblWD", "lblLB", "lblByes", "lblWD", "scbtnZero"});
    EXPECT_EQ(takeNotice(), "Select More Than Zero Run for byes or Leg bye option.");
    EXPECT_THAT(field().litToggles(), ElementsAre("lblLB"));

    // Leg byes is still lit after the refused zero, so the first two taps store a no-ball with two
    // leg byes, 2LbN. The no-ball lit next then turns the wide away.
    tap({"lblNB", "scbtnTwo", "lblNB", "lblWD"});
    EXPECT_EQ(takeNotice(), "No Ball Option is Selected!!");
    EXPECT_EQ(thisOver(), "2LbN");
}

TEST_F(DeliveryEntryTest, TheTogglesShowWhatTheBallCarriesAfterAChangeOfBowlerOrBatsman)
{
    start();
    // A change drops the wide and the run out of a2 entered for the ball: the scorer enters the
    // wide again.
    const std::pair<std::function<void()>, QString> changes[] = {
        {[this] { field().nextBowler("b5"); }, "1/0 0 a1* a2 b5"},
        {[this] { field().changeBatsman(replay::End::NonStriker, "a5"); }, "2/0 0 a1* a5 b5"},
    };
    // The passes build on each other: the second expects the first one's run and b5 as well. The 0
    // wickets show that the run out was dropped too.
    for (const auto& [change, next] : changes) {
        tap({"lblWD", "lblOut", "RUN OUT", "ok", "a2", "ok", "b3", "ok"});
        EXPECT_THAT(field().litToggles(), ElementsAre("lblWD", "lblOut"));

        change();
        EXPECT_THAT(field().litToggles(), IsEmpty()) << qPrintable(next);
        play("WD");
        EXPECT_EQ(nextBall(), next);
    }
}

TEST_F(DeliveryEntryTest, OtherRunsTakeTwoDigits)
{
    start();
    // The letter is dropped and the field takes two digits, so 12 is left. The second Return finds
    // the field empty and adds no ball.
    scorer->enter("txtOthers", "1x23");
    scorer->press(Qt::Key_Return);
    scorer->press(Qt::Key_Return);
    EXPECT_EQ(thisOver(), "12");
    EXPECT_EQ(scorer->text("txtOthers"), "");
}

TEST_F(DeliveryEntryTest, TheCursorOfOtherRunsStandsBeforeItsPromptAndTheRunsInTheMiddle)
{
    start();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1200)}) {
        scorer->resize(size);
        scorer->tap("txtOthers");
        const QQuickItem& field = scorer->find("txtOthers");
        const QQuickItem& prompt = scorer->find("promptDisplay", "txtOthers");
        const QRectF letters = prompt.mapRectToItem(&field, lettersOf(prompt));
        const QRectF cursor = field.property("cursorRectangle").toRectF();
        EXPECT_LE(cursor.right(), letters.left()) << size.width();
        EXPECT_GE(cursor.left(), 0);
        EXPECT_LE(letters.right(), field.width());

        scorer->type("7");
        // Centred runs end half their width past the middle: in a field 100 wide, a text 10 wide
        // puts the cursor at 55.
        EXPECT_NEAR(field.property("cursorRectangle").toRectF().left(),
                    (field.width() + field.property("contentWidth").toReal()) / 2, 1);
        scorer->press(Qt::Key_Return);
    }
}

TEST_F(DeliveryEntryTest, APenaltyGoesWithTheBallOrWithoutOne)
{
    start();
    tap({"lblPnt", "can"});
    EXPECT_FALSE(scorer->sees("dropPenalty"));
    tap({"lblPnt", "ok"});
    EXPECT_THAT(field().litToggles(), IsEmpty());
    tap({"dropPenalty", "scbtnOne"});
    EXPECT_EQ(field().score(), "1 / 0");

    // The total is 1 + 2 + 5 + 0 + 5 = 13 off three balls. The two penalties are the only extras,
    // so 10 stands both as the sum and as the penalty figure.
    play("2+P 0");
    field().penalty("A");
    EXPECT_EQ(nextBall(), "13/0 0.3 a2* a1 b11");
    EXPECT_THAT(scorer->texts("extracard"), testing::Contains("10").Times(2));
}

TEST_F(DeliveryEntryTest, TheLastTapOnTheFieldGoesWithThatBallAlone)
{
    start();
    // Places are given on a ground of 385 by 431 and scaled to the canvas as drawn: on one 770
    // wide, x = 60 is tapped at 120.
    const auto tapField = [this](qreal x, qreal y) {
        const QQuickItem& canvas = scorer->find("drawCanvas");
        scorer->tapAt(canvas.mapToScene({x * canvas.width() / 385, y * canvas.height() / 431}));
    };
    tapField(300, 60);
    tapField(60, 300);
    EXPECT_TRUE(scorer->sees("shotLine"));
    play("2");
    EXPECT_NEAR(lastBall().shotPositionXAxis, 60, 2);
    EXPECT_NEAR(lastBall().shotPositionYAxis, 300, 2);
    EXPECT_EQ(lastBall().sectorNo, 6);
    EXPECT_FALSE(scorer->sees("shotLine"));

    // The second tap also takes back the first, so the ball is stored without a place: 0, and -1
    // for the sector.
    tapField(300, 60);
    tapField(2, 430); // Below the corner of the sixth sector.
    EXPECT_FALSE(scorer->sees("shotLine"));
    play("1");
    EXPECT_EQ(lastBall().shotPositionXAxis, 0);
    EXPECT_EQ(lastBall().sectorNo, -1);
}

TEST_F(DeliveryEntryTest, ADoubleTapIsTwoBallsOnARunButtonButOneAnswerInADialog)
{
    start();
    scorer->doubleTap("scbtnOne");
    scorer->click("scbtnTwo");
    scorer->click("scbtnTwo");
    EXPECT_EQ(thisOver(), "1 1 2 2");

    // The second tap must not fall through to the ground, where it would leave a shot line. Either
    // answer stores the four wides once.
    for (const char* button : {"ok", "can"}) {
        tap({"lblWD", "scbtnFour"});
        scorer->doubleTap(button);
        EXPECT_EQ(scorer->dialogTitle(), "");
        EXPECT_THAT(field().litToggles(), IsEmpty());
        EXPECT_FALSE(scorer->sees("shotLine"));
    }
    EXPECT_EQ(thisOver(), "1 1 2 2 4WD 4WD");
}

TEST_F(DeliveryEntryTest, ABallThatCannotBeStoredCanBeSentAgain)
{
    start();
    tap({"lblNB", "Yes", "lblOut", "RUN OUT", "ok", "a2", "ok", "b3", "ok", "scbtnFour"});
    // A ball that fails to store keeps its toggles and the details of the wicket, so one run
    // button sends it again. The four and its Yes are gone: 1 + 2 runs, stored as Others.
    tapAndFail("Yes");
    EXPECT_THAT(field().litToggles(), ElementsAre("lblNB", "lblOut"));
    EXPECT_EQ(field().score(), "0 / 0");

    tap({"scbtnTwo"});
    EXPECT_EQ(field().score(), "3 / 1");
    EXPECT_EQ(lastBall().shotType, "Others");
    EXPECT_EQ(lastBall().fielderName, "b3");
    EXPECT_TRUE(lastBall().isOverstepping);
}

TEST_F(DeliveryEntryTest, WithNoBatsmanLeftOnlyPlayStops)
{
    start(support::limitedOvers, 3);
    play("1 W W");
    tap({"scbtnOne", "scbtnFour", "swapBtn", "strikerBtn"});
    for (const char* refused : {"lblWD", "lblOut", "Hurt", "Add a ball"}) {
        scorer->tap(refused);
        EXPECT_EQ(takeNotice(), "No New Batsman") << refused;
    }
    EXPECT_EQ(thisOver(), "1 W W");

    // The undo brings a3 back in. When he retires hurt, nobody of the three is left to replace
    // him, so his end stays empty until he is put back himself.
    field().undo();
    EXPECT_EQ(field().score(), "1 / 1");
    field().retire({"Retired Hurt"});
    EXPECT_EQ(field().batsman(replay::End::Striker), "");
    field().changeBatsman(replay::End::Striker, "a3");
    play("W");
    // The penalty adds 5 to the single, and B, all out for 0, loses by those 6 runs.
    field().penalty("A");
    field().endOver();
    EXPECT_EQ(field().score(), "6 / 2");
    EXPECT_EQ(field().overs(), "1");
    field().endInnings();
    EXPECT_EQ(nextBall(), "0/0 0 b1* b2 a3");

    play("W W");
    EXPECT_EQ(field().batsman(replay::End::Striker), "");
    field().endMatch("A", "a3");
    EXPECT_TRUE(scoring::liveState().matchFixture.IsMatchComplete);
    EXPECT_EQ(scoring::liveState().matchFixture.result, "A WON BY 6 RUNS");
}

} // namespace
} // namespace ui
