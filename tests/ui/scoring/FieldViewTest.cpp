/*
 * Checks the field view of the scoring screen: its cards, the chase and power play figures, the
 * strip of balls, the clock and the layout at several screen sizes. Many tests play balls from a
 * short text, give a command through field() and compare what the cards show or what the next
 * stored ball carries. The layout tests resize the window, let it settle and compare item
 * rectangles in scene coordinates. Reopening a match goes through a restart, so those cases also
 * check what was stored.
 */
#include "PadTest.h"
#include "driver/OverEditPage.h"
#include "driver/Scene.h"
#include "store/match/MatchBatting.h"
#include "ui/scoring/ScoreMasterView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

using replay::End;
using support::nextBall;
using testing::ElementsAre;

namespace ui {
namespace {

// chase() and powerPlay() give an empty text while their figures are hidden, so one comparison
// covers both what is shown and whether it is shown.
class FieldViewTest : public PadTest {
protected:
    /// Runs needed, overs left and wickets in hand; empty while no chase is shown.
    [[nodiscard]] QString chase() const
    {
        if (!scorer->sees("chase"))
            return {};
        return field().figure("targetScoreLb") + " " + field().figure("targetOversLb") + " " +
               field().figure("remainWicket");
    }

    /// The three sizes of screen that the layout knows.
    static constexpr std::array sizes{QSize(1024, 768), QSize(1280, 800), QSize(1920, 1200)};

    /// Where the item is, in the window's coordinates.
    [[nodiscard]] QRectF place(const QString& name) const
    {
        const QQuickItem& item = scorer->find(name);
        return item.mapRectToScene({QPointF(), item.size()});
    }

    [[nodiscard]] QString powerPlay() const
    {
        return scorer->sees("powerPlay") ? scorer->text("powerPlay") : QString();
    }

    /// Quits, and opens the match stored last from the home screen.
    void openLatestMatch()
    {
        restart();
        const int matches = scorer->find("recentMatches").property("count").toInt();
        scorer->tap(scorer->row("recentMatches", matches - 1));
        scorer->tap("openBtn");
    }

    /// Corrects a ball of side A's first over in the over edit, given new runs or none, and comes
    /// back to the field view.
    void correct(int ball, const QString& runs = {})
    {
        // The ball counts from 0 and the over from 1: correct(1, "1") changes the second ball of
        // the first over. Without runs the ball is only touched, and the update is still sent.
        tap({"Edit a bowl"});
        driver::OverEditPage page(*scorer);
        page.pickSide("A");
        page.pickOver(1);
        page.touch(ball, "overNo");
        if (!runs.isEmpty())
            page.change(ball, "Score", runs);
        page.update();
        tap({"backBtn"});
    }

    void openOverMatch(int overs, int playersASide = 11)
    {
        replay::MatchSetup setup = support::sidesAAndB(support::limitedOvers, playersASide);
        setup.overs = overs;
        setup.teams[1].substitutes = {"twelfth man"};
        openNewMatch(setup);
    }
};

TEST_F(FieldViewTest, TheCardsFollowThePlay)
{
    start();
    // The wide and the no-ball do not count as balls, so 16 runs come off 5 balls: 16 * 6 / 5 =
    // 19.2. The 3 byes and leg byes are not charged to the bowler: 13 * 6 / 5 = 15.6.
    play("4 1 WD 6NB 2BY 1LB 0");
    EXPECT_THAT(scorer->texts("ballContainer"),
                ElementsAre("4", "1", "WD", "6NB", "2B", "LB", "0"));
    EXPECT_EQ(field().score(), "16 / 0");
    EXPECT_EQ(field().overs(), "0.5");
    EXPECT_EQ(field().figure("rrcard"), "19.2");
    EXPECT_EQ(scorer->texts("holderstr").join(u'|'), "a1| *|4s 1 · 6s 0 · SR 166.67|5|(3)");
    EXPECT_EQ(scorer->texts("bowlerCard").join(u'|'),
              "Bowler|b11|Econ 15.6 · Wd 1 · Nb 1|0.5-0-13-0");
    EXPECT_EQ(scorer->texts("extracard").join(u' '), "Extras 5 Wd 1 Nb 1 B 2 Lb 1 Pen 0");

    // This is the sixth ball that counts. It ends the over, so the strip goes back to six empty
    // places and b10 comes on.
    play("0");
    EXPECT_EQ(thisOver(), "");
    EXPECT_TRUE(scorer->sees("ball6"));
    EXPECT_FALSE(scorer->sees("ball7"));

    EXPECT_EQ(field().bowler(), "b10");
}

TEST_F(FieldViewTest, AnOverOfNineBallsCountsThoseThatAreOutOfSight)
{
    start();
    play("WD 1 WD NB 2 WD 0 1 4");
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        scorer->resize(size);
        scorer->settle();
        const QRectF strip = place("ballContainer");
        QList<bool> inSight;
        for (int ball = 1; ball <= 9; ++ball)
            inSight.append(strip.contains(place("ball" + QString::number(ball))));
        // False sorts before true, so the list is sorted when the hidden balls are the earliest.
        // With two hidden it reads false twice and true seven times, and the label must say +2.
        const auto outOfSight = inSight.count(false);
        // The latest balls are those in sight.
        EXPECT_TRUE(std::ranges::is_sorted(inSight));
        EXPECT_GE(inSight.count(true), 5);
        EXPECT_EQ(scorer->sees("earlierBalls") ? scorer->text("earlierBalls") : QString(),
                  outOfSight > 0 ? "+" + QString::number(outOfSight) : QString());
        if (outOfSight > 0) {
            EXPECT_FALSE(place("earlierBalls").intersects(strip));
        }
    }
}

TEST_F(FieldViewTest, ASwapStandsUntilTheNextBall)
{
    // Each case has the balls played before the swap and the command given after it. The case
    // without a command covers the swap alone and the swap with a reopen.
    const std::tuple<const char*, QString, std::function<void()>> cases[] = {
        {"the bowler of the first over", "", [this] { field().nextBowler("b4"); }},
        {"the bowler of a new over", "0 0 0 0 0 0", [this] { field().nextBowler("b3"); }},
        {"the over given to another bowler", "0 0", [this] { field().overWasBy("b4"); }},
        {"a penalty to the batting side", "1", [this] { field().penalty("A"); }},
        {"a penalty to the fielding side", "1", [this] { field().penalty("B"); }},
        {"a correction that turns the batsmen about", "1 0", [this] { correct(1, "1"); }},
        {"a correction of the score alone", "1 0", [this] { correct(0, "3"); }},
        {"a correction that changes nothing", "1 0", [this] { correct(0); }},
        {"a batsman brought in", "W",
         [this] {
             field().batsmen({"a2", "a9"});
         }},
        {"a retirement", "1",
         [this] {
             // After the single a1 is off strike, so he is the one chosen. Once he has the strike,
             // the man at the other end who retires is a2.
             field().retire({"Retired Hurt", End::NonStriker});
         }},
        {"a ball added to the over", "0 0 0 0 0 0", [this] { field().addBall(); }},
        {"the over ended", "0 0", [this] { field().endOver(); }},
        {"nothing but the reopen", "1", [] {}},
        {"the bowler of the first over and a penalty", "",
         [this] {
             field().nextBowler("b5");
             field().penalty("A");
         }},
        {"a penalty and the bowler of a new over", "0 0 0 0 0 0",
         [this] {
             field().penalty("B");
             field().nextBowler("b3");
         }},
    };
    for (const auto& [command, balls, give] : cases) {
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(std::string(command) + (reopened ? ", and a reopen" : ""));
            // A new match is stored for each pass, as openLatestMatch() opens the one stored last.
            replay::storeMatch(support::sidesAAndB(support::limitedOvers));
            openLatestMatch();
            if (!balls.isEmpty())
                play(balls);
            const QString chosen = field().batsman(End::NonStriker);
            field().strike(chosen);

            give();
            EXPECT_EQ(field().batsman(End::Striker), chosen);
            if (reopened) {
                openLatestMatch();
                EXPECT_EQ(field().batsman(End::Striker), chosen) << "after a reopen";
            }
            play("0");
            // A right name on the screen is not enough: the ball itself must be stored with the
            // chosen striker and marked as a change of striker.
            EXPECT_EQ(lastBall().strikerBatsmanName, chosen);
            EXPECT_TRUE(lastBall().isStrikerChange);
        }
    }
}

TEST_F(FieldViewTest, AReopenedOverIsClosedOnComingBack)
{
    start();
    // Six balls end the over and the added ball reopens it, so the overs read 0.6 and not 1.
    play("0 0 0 0 0 1");
    field().addBall();
    EXPECT_EQ(field().overs(), "0.6");

    tap({"Scorecard"});
    EXPECT_EQ(active<ScoreMasterView>()->title(), "Scoreboard - Table");
    // Coming back from another page closes the full over again and makes the next one ready for
    // its first ball.
    tap({"backBtn"});
    EXPECT_EQ(active<ScoreMasterView>()->title(), "Scoreboard - Field");
    EXPECT_EQ(field().overs(), "1");
    EXPECT_FALSE(scoring::liveDelivery().isOverEnd);

    play("2");
    tap({"Edit a bowl"});
    EXPECT_EQ(active<ScoreMasterView>()->title(), "Detailed Edit - Over");
    tap({"backBtn", "Over", "No"});
    EXPECT_EQ(field().overs(), "1.1");
}

TEST_F(FieldViewTest, TheChaseRunsUntilTheTargetIsPassed)
{
    openOverMatch(1, 5);
    // The six and the wide with two runs make 9, so B needs 10, with 1 over and 4 wickets in hand.
    play("6 2WD");
    EXPECT_EQ(chase(), "");
    field().endInnings();
    EXPECT_EQ(chase(), "10 1 4");
    EXPECT_EQ(scorer->text("innings"), " · Innings 2");
    EXPECT_EQ(scorer->texts("extracard").value(1), "0");

    // Five runs and a wicket off five balls leave 10 - 5 = 5 runs, one ball and 3 wickets.
    play("2 W 1 1 1");
    EXPECT_EQ(chase(), "5 0.1 3");
    // The first of these balls uses up the only over. Play can still go on, and the overs left
    // stay at 0 instead of falling below it.
    play("1 3");
    EXPECT_EQ(chase(), "1 0 3");
    play("1");
    EXPECT_EQ(chase(), "");

    field().endInnings();
    field().endMatch("B", "b1");
    EXPECT_EQ(scoring::liveState().matchFixture.result, "B WON BY 3 WICKETS");
}

TEST_F(FieldViewTest, NoCardOrControlMovesWhenTheChaseShowsOrGoes)
{
    // Where each card and each control lies, at each size of screen.
    const auto layout = [this] {
        // Keys start with the width, as in "1024 runcard", so one map holds the layouts of all
        // sizes. A control that appears, goes or changes its text also makes two maps differ,
        // since its key is then another.
        std::map<QString, QRectF> places;
        for (const QSize size : sizes) {
            scorer->resize(size);
            scorer->settle();
            const QString at = QString::number(size.width()) + " ";
            for (const char* card :
                 {"runcard", "overcard", "rrcard", "matchInfoCard", "batsmanCard", "bowlerCard",
                  "extracard", "ballContainer", "quickHelpCard", "retierCard", "endCard",
                  "pitchControl", "topButs"})
                places[at + card] = place(card);
            const auto controls =
                driver::scene::select(*active<ScoreMasterView>(), [](const QQuickItem& item) {
                    return item.activeFocusOnTab();
                });
            for (const QQuickItem* control : controls) {
                places[at + control->objectName() + " " + control->property("text").toString()] =
                    control->mapRectToScene({QPointF(), control->size()});
            }
        }
        return places;
    };

    openOverMatch(20);
    // 6 + 3 + 4 = 13 sets a target of 14; the 1 and the 2 leave 11 to get, and the two sixes go
    // past it.
    play("6 2WD 4");
    const auto firstInnings = layout();
    field().endInnings();
    play("1 2");
    // Asserted first, as equal layouts would prove nothing if the chase were not on the screen.
    ASSERT_EQ(chase(), "11 19.4 10");
    EXPECT_EQ(layout(), firstInnings);
    play("6 6");
    ASSERT_EQ(chase(), "");
    EXPECT_EQ(layout(), firstInnings);
}

TEST_F(FieldViewTest, AMultiDayMatchHasSessionsAndFollowOnsButNoChaseOrPowerPlay)
{
    start(support::multiDay);
    tap({"PowerPlay"});
    EXPECT_TRUE(scorer->sees("session"));
    play("6 WD");
    // The change of innings is first cancelled and then fails to be stored. The extras still show
    // the one wide, so the first innings goes on.
    tap({"Innings", "Yes", "can", "Innings", "Yes"});
    tapAndFail("ok");
    EXPECT_EQ(scorer->texts("extracard").value(1), "1");

    field().endInnings();
    play("1");
    EXPECT_EQ(chase(), "");
    field().followOn();
    EXPECT_EQ(nextBall(), "0/0 0 b1* b2 a11");
    EXPECT_EQ(scorer->text("innings"), " · Innings 3");
}

TEST_F(FieldViewTest, ShowsThePowerPlayInForce)
{
    openOverMatch(20);
    tap({"PowerPlay"});
    for (const char* over : {"1", "2"}) {
        for (const char* picker : {"startCall", "endCall"})
            tap({picker, over});
        tap({"ok"});
    }
    tap({"can"});
    EXPECT_EQ(powerPlay(), "1");

    // Ending an over does not move the label: it still shows 1 after the first over and turns to 2
    // with the first ball of the second.
    for (const char* inForceAfterABall : {"1", "2", ""}) {
        play("0");
        EXPECT_EQ(powerPlay(), inForceAfterABall);
        field().endOver();
        EXPECT_EQ(powerPlay(), inForceAfterABall);
    }
    field().endInnings();
    EXPECT_EQ(powerPlay(), "");
}

TEST_F(FieldViewTest, TheScreensHearOfEachCommandOnce)
{
    start();
    play("1 2");
    int heard = 0;
    // The connection lives as long as this object. Declared after the counter, it is destroyed
    // first, so no later signal can reach a counter that is gone.
    const QObject screen;
    QObject::connect(&scoring::ScoreboardModel::getInstance(), &scoring::ScoreboardModel::changed,
                     &screen, [&heard] { ++heard; });

    // What the scorer enters for a command, such as a wide or the end of the over, is heard as
    // it is entered.
    const std::pair<QStringList, int> commands[] = {
        {{"Undo"}, 1},        {{"swapBtn"}, 1},    {{"lblWD", "scbtnTwo"}, 3},
        {{"Over", "Yes"}, 2}, {{"Add a ball"}, 1},
    };
    for (const auto& [taps, changes] : commands) {
        SCOPED_TRACE(qPrintable(taps.join(u' ')));
        heard = 0;
        tap(taps);
        EXPECT_EQ(heard, changes);
    }
    // The undo leaves the single, the wide with two adds 3, and the added ball reopens the over
    // just ended: 4 runs, 0.1 overs.
    EXPECT_EQ(nextBall(), "4/0 0.1 a1* a2 b11");
}

TEST_F(FieldViewTest, ATimeOfArrivalGoesWithTheNextBall)
{
    const platform::FixedClock clock(QDateTime({2026, 6, 12}, {10, 30}).toUTC());
    start();
    const auto anHourEarlier = [this](const QString& batsman, const QString& button) {
        scorer->tap(batsman);
        scorer->tap("hourDown", "timelist");
        scorer->tap(button);
    };
    // The striker's change is cancelled, so he gets the present time. The non-striker's hour is
    // confirmed and must outlast the change of bowler and the penalty until a ball is stored.
    anHourEarlier("strikerBtn", "can");
    anHourEarlier("nonstrikerBtn", "ok");
    field().nextBowler("b5");
    field().penalty("B");
    play("0");

    const auto card =
        store::MatchBattingManager().getScorecardDetails(scoring::liveDelivery().matchId, 1);
    ASSERT_EQ(card.size(), 2);
    EXPECT_EQ(card[0].batsmanInTime, platform::now());
    EXPECT_EQ(card[1].batsmanInTime, platform::now().addSecs(-3600));
}

TEST_F(FieldViewTest, TheInfoCardGivesTheStartAndTheTime)
{
    const platform::FixedClock clock(QDateTime({2012, 3, 5}, {9, 5, 7}).toUTC());
    start();
    // The card writes the date and time without leading zeros, 9:5 for five past nine, while the
    // running clock pads each part to two digits.
    EXPECT_EQ(scorer->text("timedate"), "5-3-2012  9:5GMT");
    EXPECT_FALSE(scorer->sees("session"));
    scorer->waitUntil([this] { return scorer->text("timerStr") == "09:05:07"; });
    play("1");
    EXPECT_EQ(scorer->text("timerStr"), "09:05:07");

    tap({"Edit players"});
    EXPECT_EQ(scorer->dialogTitle(), "Beta Version");
}

TEST_F(FieldViewTest, NamesShowAsTypedAndNoControlIsCrowdedOut)
{
    replay::MatchSetup setup = support::sidesAAndB(support::limitedOvers);
    setup.teams[1].players[0] = "<b>x</b>";
    setup.teams[1].players[1] = setup.teams[1].name = QString(80, u'W');
    openNewMatch(setup);
    play("4");
    field().endInnings();

    const QQuickItem& name = scorer->find("nameField", "holderstr");
    EXPECT_EQ(name.property("text"), "<b>x</b>");
    // The text property holds the tags in either case; the plain format is what keeps them from
    // being drawn as bold type.
    EXPECT_EQ(name.property("textFormat").toInt(), Qt::PlainText);

    const auto place = [](const QQuickItem* item) {
        return item->mapRectToScene({QPointF(), item->size()});
    };
    for (const QSize size : sizes) {
        scorer->resize(size);
        scorer->settle();
        const auto controls =
            driver::scene::select(*active<ScoreMasterView>(),
                                  [](const QQuickItem& item) { return item.activeFocusOnTab(); });
        ASSERT_GT(controls.size(), 30);

        // Each control joins the list once it is checked, so every pair is compared once, and the
        // banner and the ground are compared with each control. Areas that only share an edge do
        // not intersect.
        QList<QRectF> taken{place(&scorer->find("banner")), place(&scorer->find("drawCanvas"))};
        for (const QQuickItem* control : controls) {
            SCOPED_TRACE(qPrintable(control->objectName() + control->property("text").toString()));
            const QRectF area = place(control);
            EXPECT_GE(std::min(area.width(), area.height()), 48) << size.width();
            EXPECT_TRUE(QRectF({}, size).contains(area));
            EXPECT_TRUE(std::ranges::none_of(taken, std::bind_front(&QRectF::intersects, area)));
            taken.append(area);
        }
    }
}

TEST_F(FieldViewTest, LongNamesThatDifferOnlyAtTheEndAreToldApart)
{
    replay::MatchSetup setup = support::sidesAAndB(support::limitedOvers);
    setup.teams[0].players[0] = "Eagles of the Northern Territory 1";
    setup.teams[0].players[1] = "Eagles of the Northern Territory 2";
    setup.teams[1].players[9] = "Hawks of the Southern Highlands 10";
    setup.teams[1].players[10] = "Hawks of the Southern Highlands 11";
    openNewMatch(setup);

    // What is drawn where a name is cut, at the narrowest size.
    const auto drawn = [this](const QQuickItem& name) {
        // Makes sure that the name really is cut, as two names drawn in full would differ anyway.
        EXPECT_GT(name.implicitWidth(), name.width());
        const QRectF place = name.mapRectToScene({QPointF(), name.size()});
        return scorer->screenshot().copy(place.toAlignedRect());
    };
    const QImage first = drawn(scorer->find("nameField", "holderstr"));
    // The swap puts the second name in the same label. As just the last character differs, names
    // that lost their end would look the same here.
    tap({"swapBtn"});
    EXPECT_EQ(field().batsman(End::Striker), "Eagles of the Northern Territory 2");
    EXPECT_FALSE(drawn(scorer->find("nameField", "holderstr")) == first);

    tap({"editBowlerBtn"});
    const auto nameOn = [this](const QString& row) -> const QQuickItem& {
        return *scorer->find(row).property("contentItem").value<QQuickItem*>();
    };
    EXPECT_FALSE(drawn(nameOn("bowlerListRow9")) == drawn(nameOn("bowlerListRow10")));
}

TEST_F(FieldViewTest, APenaltyWaitingForItsBallLeavesTheGroundClear)
{
    start();
    tap({"lblPnt", "ok"});
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        scorer->resize(size);
        scorer->settle();
        const QRectF ground = place("drawCanvas");
        const QRectF button = place("dropPenalty");
        // The point of the button nearest the middle of the oval lies outside the oval.
        const QPointF middle = ground.center();
        const QPointF nearest(std::clamp(middle.x(), button.left(), button.right()),
                              std::clamp(middle.y(), button.top(), button.bottom()));
        // Distances are divided by half the width and half the height, so 1 is the edge of the
        // oval. On a ground of 400 by 300, a point 160 to the right and 120 below gives 0.8 and
        // 0.8, together about 1.13: outside the oval, though within its rectangle.
        EXPECT_GE(std::hypot(2 * (nearest.x() - middle.x()) / ground.width(),
                             2 * (nearest.y() - middle.y()) / ground.height()),
                  1);
        EXPECT_GE(std::min(button.width(), button.height()), 48);
        EXPECT_FALSE(button.intersects(place("quickHelpCard")));
    }
}

} // namespace
} // namespace ui
