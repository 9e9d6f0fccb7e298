/*
 * Each test shows a small QML scene, works it through `scorer` with taps, keys, drags or wheel
 * turns, and reads back the texts, properties or recorded values. A scene has to be shown before
 * `scorer` can find anything in it, by its visible text or its object name. The last test needs no
 * scene: it calls `guarded` directly and follows an error through the stage's `errorCaught` signal
 * and into the collected warnings.
 */
#include "support/ControlTest.h"
#include "ui/kit/dialogs/DateCallout.h"
#include "ui/kit/lists/Choices.h"
#include "ui/kit/stage/Guard.h"

using namespace testing;

namespace ui {
namespace {

using ControlsTest = support::ControlTest;

TEST_F(ControlsTest, ADropDownScrollsToAPickAndCloses)
{
    auto* overs = show(R"(Item {
        Choices { id: overs; labels: Array.from({length: 50}, (_, i) => `${i + 1}`) }
        CalloutPowerPlayButton { objectName: "overCall"; y: 700; choices: overs; prompt: "Over" }
    })")
                      .findChild<Choices*>();
    QList<int> picks;
    overs->onPick([&] { picks.append(overs->selectedIndex()); });

    // Before a pick the button shows its prompt. Afterwards it shows the picked label, so later
    // steps find it by object name.
    scorer.tap("Over");
    scorer.tap("47");
    EXPECT_EQ(scorer.text("overCall"), "47");

    scorer.tap("overCall");
    // A tap away from the list closes it without a pick, so `picks` gains nothing here.
    scorer.tapAt({900, 100});
    EXPECT_FALSE(stage.topPopup());

    scorer.tap("overCall");
    // The list reopens at the current pick: "47" is index 46, and Up moves to index 45.
    scorer.press(Qt::Key_Up);
    scorer.press(Qt::Key_Return);
    EXPECT_THAT(picks, ElementsAre(46, 45));
}

TEST_F(ControlsTest, AnOpenCalloutFollowsItsControlWhenTheWindowIsResized)
{
    // The spacer takes half the window's width, so a resize pushes the button sideways: at 1600
    // wide it stands at 800.
    show(R"(Item {
        Choices { id: overs; labels: ["1", "2"] }
        Row {
            Item { width: parent.parent.width / 2; height: 1 }
            CalloutPowerPlayButton { objectName: "overCall"; choices: overs; prompt: "Over" }
        }
    })");
    const QQuickItem& button = scorer.find("overCall");
    scorer.tap("overCall");
    // The callout's origin is measured from the button, so the result stays the same only if both
    // move together.
    const auto offset = [&] { return scorer.find("dropDown").mapToItem(&button, {}); };
    const QPointF before = offset();

    scorer.resize({1600, 900});
    scorer.settle();

    // Without proof that the button moved, an unchanged offset would say nothing.
    EXPECT_EQ(button.x(), 800);
    EXPECT_EQ(offset(), before);
}

TEST_F(ControlsTest, TabAndEnterWorkEveryKindOfControl)
{
    show(R"(Column {
        Choices { id: sides; labels: ["Riverside", "Hill End"] }
        TextInputNelo { objectName: "overs"; maxDigits: 2 }
        PickList { choices: sides }
        MatchToggleSwitchSkins { objectName: "version" }
        ChoiceButton { text: "Caught"; checked: true }
        ChoiceButton { text: "Stumped" }
    })");

    // The letter and the point are dropped, and the 1 would be a third digit where two are
    // allowed, which leaves "50".
    scorer.enter("overs", "5x0.1");
    scorer.press(Qt::Key_Tab);
    scorer.press(Qt::Key_Down);
    scorer.press(Qt::Key_Return);
    // The three stops are the switch, "Caught" and "Stumped", in the order of the column. Only
    // "Caught" starts checked, so both choices must end up changed.
    for (int control = 0; control < 3; ++control) {
        scorer.press(Qt::Key_Tab);
        scorer.press(Qt::Key_Return);
    }

    EXPECT_EQ(scorer.text("overs"), "50");
    EXPECT_TRUE(scorer.find("Hill End").property("selected").toBool());
    EXPECT_EQ(scorer.text("version"), "Shorter");
    EXPECT_FALSE(scorer.find("Caught").property("checked").toBool());
    EXPECT_TRUE(scorer.find("Stumped").property("checked").toBool());
}

TEST_F(ControlsTest, TheSpinnerTurnsByTouchWheelAndKeysWithoutCarrying)
{
    auto* callout = new DateCallout(screen(), DateCallout::Fields::DateAndTime);
    // Day 31 and hour 23 stand at the end of their ranges, where a carry into the next field would
    // show.
    callout->setSelectedDate({{2024, 1, 31}, {23, 0}});
    show("Item { TextInputNelo { objectName: 'field'; x: 760 } }");
    callout->openAt(&scorer.find("field"));

    // February 2024 has no 31st, so the day is cut to 29.
    scorer.tap("monthUp");
    EXPECT_EQ(callout->selectedDate().date(), QDate(2024, 2, 29));
    // From the 29th the day wraps to 1 and the month stays February. Two wheel steps take the hour
    // from 23 through 0 to 1 without touching the day, and the drag brings 2024 to 2026.
    scorer.tap("dayUp");
    scorer.turnWheel("hour", 2);
    scorer.drag("year", {0, -56});
    // Backtab leads to the minute, where Down wraps from 0 to 59 and leaves the hour at 1.
    scorer.press(Qt::Key_Backtab);
    scorer.press(Qt::Key_Down);
    scorer.tap("Done");
    EXPECT_EQ(callout->selectedDate(), QDateTime({2026, 2, 1}, {1, 59}));

    callout->setSelectedDate({{2030, 6, 7}, {9, 5}});
    callout->openAt(&scorer.find("field"));
    // Hours and minutes are padded to two digits, the day is not. The spinner shows other texts
    // too, so only a superset is asked for.
    EXPECT_THAT(scorer.texts("spinner"), IsSupersetOf({"7", "2030", "09", "05"}));
}

TEST_F(ControlsTest, ATwoFingerTapIsNotATap)
{
    const QQuickItem& area = show(R"(TwoFingerTapArea {
        property int taps: 0
        objectName: "striker"
        onTapped: ++taps
    })");

    scorer.tap("striker");
    scorer.click("striker");
    EXPECT_EQ(area.property("taps"), 0);
    // A right click counts as a two-finger tap does, so these two lines make the count 2.
    scorer.twoFingerTap("striker");
    scorer.click("striker", Qt::RightButton);
    EXPECT_EQ(area.property("taps"), 2);
}

TEST_F(ControlsTest, TheDriverTapsOnlyWhatAScorerCould)
{
    // A plain Item does not lay out its children, so the first two buttons lie at the same place
    // and the later one covers the earlier.
    show(R"(Item {
        AlertButton { text: "Covered" }
        AlertButton { text: "On top" }
        AlertButton { text: "Disabled"; y: 100; enabled: false }
        AlertButton { text: "Hidden"; y: 200; visible: false }
        AlertButton { text: "Outside"; y: 900 }
    })");

    for (const char* name : {"Covered", "Disabled", "Hidden", "Outside"})
        EXPECT_THROW(scorer.tap(name), driver::DriverError) << name;
}

TEST_F(ControlsTest, TheDoorForErrorsLetsNothingThroughAndAnswersEmptyInstead)
{
    QStringList shown;
    QObject::connect(&stage, &Stage::errorCaught, &stage, [&shown](const QString& message) {
        shown.append(message);
        // The handler fails while it reports a failure, so `guarded` has to contain this second
        // error as well.
        if (message == "damaged")
            throw platform::Error("the notice cannot be made");
    });
    const auto failing = [](const char* why) {
        return [why]() -> QString { throw platform::Error(why); };
    };

    EXPECT_EQ(guarded([] { return QStringLiteral("Set-up not finished"); }), "Set-up not finished");
    EXPECT_EQ(guarded(failing("locked")), "");
    // Starting from true, the variable can only become false through the answer of `guarded`,
    // which for a callable without a result tells whether it succeeded.
    bool answered = true;
    EXPECT_NO_THROW(answered = guarded([&] { (void)failing("damaged")(); }));
    EXPECT_FALSE(answered);
    EXPECT_THAT(shown, ElementsAre("locked", "damaged"));
    EXPECT_THAT(warnings.take(), ElementsAre("locked", "damaged", "the notice cannot be made"));
}

} // namespace
} // namespace ui
