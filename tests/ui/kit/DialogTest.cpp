/*
 * These tests open a `CustomAlert` above a screen-wide button and check both what the alert
 * answers and what leaks through to the button. Answers arrive in the close handler, which turns
 * them into strings in `answers`, while clicks and wheel turns that reach the button raise its
 * `hits`. Most tests open the alert, act through `scorer`, and compare these two records.
 */
#include "platform/Event.h"
#include "support/ControlTest.h"
#include "ui/kit/dialogs/CustomAlert.h"
#include "ui/kit/events/ScoreCardEvent.h"

using namespace testing;

namespace ui {
namespace {

/// An alert over a screen that is one large button, which counts what gets through to it.
class DialogTest : public support::ControlTest {
protected:
    DialogTest()
    {
        // Both buttons close the alert as accepted. Which one was chosen is told by `resultData`,
        // and `triggerer` names the question that was asked.
        alert->onClose([this](bool accepted, const QVariant& result) {
            const auto info = result.value<AlertVO>();
            EXPECT_TRUE(accepted);
            answers.append(info.triggerer + (info.resultData ? " yes" : " no"));
        });
    }

    [[nodiscard]] int hitsBeneath() const { return pad.property("hits").toInt(); }

    // Members are initialised in the order of their declaration, so the pad must stay above
    // `alert`, which is built on it. The inner MouseArea accepts no buttons: presses pass through
    // to the button, and the area adds only wheel turns to the count.
    QQuickItem& pad = show(R"(AlertButton {
        property int hits: 0
        objectName: "pad"
        onClicked: ++hits
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; onWheel: ++parent.hits }
    })");
    CustomAlert* alert = new CustomAlert(&pad);
    const AlertVO endOver{"End Over?", "Are you sure?", "EndOver"};
    QStringList answers;
};

TEST_F(DialogTest, OffersTheButtonsOfItsType)
{
    // Empty titles and texts do not appear in the list, markup is shown as typed, and a type that
    // is not known, such as "OKCANCEL", falls back to Yes and No.
    const std::pair<AlertVO, QStringList> cases[] = {
        {AlertVO(), {"Yes", "No"}},
        {AlertVO("A", "<b>x</b>", "", AlertVO::OK_CAN), {"A", "<b>x</b>", "Ok", "Cancel"}},
        {AlertVO("A", "B", "", "OKCANCEL"), {"A", "B", "Yes", "No"}},
        {AlertVO::notice("A", "B"), {"A", "B", "Ok"}},
    };
    for (const auto& [info, texts] : cases) {
        // The alert is still open from the case before, so opening it again must replace all its
        // texts.
        alert->open(info);
        EXPECT_EQ(scorer.texts(), texts);
    }
}

TEST_F(DialogTest, ACommandIsOneLineThatIsWhollyInSightWhereTheWindowHasRoomForIt)
{
    // Each folder adds five characters to a fixed 36, so the commands below are 46, 86 and 186
    // characters long.
    const auto rescue = [](int folders) {
        return "tallyo-rescue /home/scorer/" + QString("club/").repeated(folders) + "tallyo.db";
    };
    // Whether the window has room for all of it.
    const std::pair<QString, bool> commands[] = {
        {rescue(2), true},
        {rescue(10), true},
        {rescue(30), false},
    };
    for (const auto& [command, whole] : commands) {
        SCOPED_TRACE(command.toStdString());
        // The command must stand in the text as a paragraph of its own and also be listed in
        // `commands`.
        AlertVO notice = AlertVO::notice("Rescue", "Run\n\n" + command + "\n\nand wait.");
        notice.commands = {command};
        alert->open(notice);

        const QQuickItem& line = scorer.find("command");
        EXPECT_EQ(line.property("lineCount").toInt(), 1);
        EXPECT_EQ(line.property("text").toString(), command);
        // Two levels above the line is the area it is seen through. A line wider than that area is
        // partly out of sight.
        const QQuickItem& room = *line.parentItem()->parentItem();
        EXPECT_EQ(room.width() >= line.width(), whole);
        // Even when the line is too long, the area around it must stay inside the window.
        EXPECT_TRUE(QRectF({}, stage.size()).contains(room.mapRectToScene(room.boundingRect())));
        scorer.tap("Ok");
    }
}

TEST_F(DialogTest, EitherButtonIsAnAnswerByTouchMouseOrKey)
{
    // Return alone answers yes, so the Tab before it must have moved the focus to No. Escape
    // counts as No.
    const std::function<void()> ways[] = {
        [&] { scorer.tap("Yes"); },
        [&] { scorer.click("No"); },
        [&] { scorer.press(Qt::Key_Tab), scorer.press(Qt::Key_Return); },
        [&] { scorer.press(Qt::Key_Return); },
        [&] { scorer.press(Qt::Key_Escape); },
    };
    for (const auto& answer : ways) {
        alert->open(endOver);
        answer();
        EXPECT_FALSE(alert->isOpen());
    }
    EXPECT_THAT(answers, ElementsAre("EndOver yes", "EndOver no", "EndOver no", "EndOver yes",
                                     "EndOver no"));
}

TEST_F(DialogTest, NothingBeneathItTakesInput)
{
    // The pad has the focus first, so the alert must take it over on opening and give it back on
    // closing.
    pad.forceActiveFocus();
    alert->open(endOver);

    scorer.tapAt({10, 10});
    scorer.click("titleLbl");
    scorer.turnWheel("titleLbl", 1);
    // There are more Tabs than buttons, so the focus has to go round within the alert instead of
    // leaving it.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        scorer.press(key);
        EXPECT_TRUE(alert->isAncestorOf(stage.activeFocusItem()));
    }
    EXPECT_EQ(hitsBeneath(), 0);

    scorer.tap("No");
    // With the alert answered, the key and the wheel reach the pad again, one hit each.
    scorer.press(Qt::Key_Return);
    scorer.turnWheel("pad", 1);
    EXPECT_EQ(hitsBeneath(), 2);
}

TEST_F(DialogTest, ADoubleTapAnswersOnceAndReachesNothingElse)
{
    alert->open(endOver);
    // The second tap comes when the alert has already been answered. It must neither answer again
    // nor fall through to the pad.
    scorer.doubleTap("Yes");
    EXPECT_THAT(answers, ElementsAre("EndOver yes"));
    EXPECT_EQ(hitsBeneath(), 0);

    auto* first = new CustomAlert(&pad);
    // Here the first tap opens another alert, whose Yes button could catch the second tap. That
    // alert must still be open afterwards.
    first->onClose([this](bool, const QVariant&) { alert->open(endOver); });
    first->open(endOver);
    scorer.doubleTap("Yes");
    EXPECT_TRUE(alert->isOpen());

    scorer.tap("Yes");
    // Swallowing a second tap ends with the answer: a double tap on the pad right after it still
    // counts twice.
    scorer.doubleTap("pad");
    EXPECT_EQ(hitsBeneath(), 2) << "two quick dot balls are two balls";
}

TEST_F(DialogTest, ItFadesAwayByItself)
{
    alert->open(endOver);
    scorer.tap("Yes");
    // An answered alert is closed at once but stays visible while it fades, so the end of the fade
    // has to be waited for.
    EXPECT_TRUE(alert->isVisible());
    scorer.waitUntil([this] { return !alert->isVisible(); });
}

TEST_F(DialogTest, TheLastOpenedIsAnsweredFirst)
{
    auto* notice = new CustomAlert(&pad);
    alert->open(endOver);
    notice->open(AlertVO::notice("Rain", "Covers on"));

    // The notice was opened last, so the first Return dismisses it and leaves the question beneath
    // unanswered.
    scorer.press(Qt::Key_Return);
    EXPECT_EQ(scorer.dialogTitle(), "End Over?");
    scorer.press(Qt::Key_Return);
    EXPECT_THAT(answers, ElementsAre("EndOver yes"));
}

TEST_F(DialogTest, ItsEventsBubbleThroughItsOwner)
{
    QString heard;
    platform::addEventListener<ScoreCardEvent>(&pad, ScoreCardEvent::EVENT_SCORE_CARD_EVENT,
                                               [&](ScoreCardEvent& event) { heard = event.mode; });
    alert->open(endOver);

    // The event starts at a button inside the alert and is heard on the pad, because the alert was
    // made with the pad as its owner. `heard` is read right away, so delivery must be finished
    // when the dispatch returns.
    platform::dispatchEvent(&scorer.find("ok"), ScoreCardEvent::request("Mode").clone());
    EXPECT_EQ(heard, "Mode");
}

TEST_F(DialogTest, AnErrorInItsCloseHandlerIsLoggedAndGoesNoFurther)
{
    alert->onClose([](bool, const QVariant&) { throw platform::Error("The disk is full."); });
    alert->open(endOver);

    // Qt does not support exceptions that pass through its event handling, so the error has to be
    // caught before the tap returns, leaving only its message as a warning.
    scorer.tap("Yes");
    EXPECT_THAT(warnings.take(), ElementsAre("The disk is full."));
}

} // namespace
} // namespace ui
