/*
 * Drives the dialog that records stoppages in play, through adding, editing, deleting, saving and
 * cancelling. The fixture plays three balls and opens the dialog under a fixed clock, and stored()
 * reopens the match so that the comparison is with the database and not with the rows on screen.
 */
#include "PadDialogTest.h"
#include "ui/scoring/dialogs/MatchInterruptionPopup.h"

namespace ui {
namespace {

class InterruptionPopupTest : public PadDialogTest<MatchInterruptionPopup> {
protected:
    InterruptionPopupTest()
    {
        start();
        play("1 WD 0");
        dialog->open();
    }

    void add(const QString& reason)
    {
        scorer.doubleTap("add");
        // Rows are named by their index, so the one just added is the count of records less one.
        scorer.tap("txtReason", "interruption" + QString::number(dialog->records().size() - 1));
        scorer.type(reason);
    }

    /// "14:30-15:30 Rain, after ball 3", as a fresh opening of the match finds them.
    QStringList stored()
    {
        hands.reopen();
        QStringList lines;
        for (const auto& each : scoring::liveState().matchInterruptions) {
            lines.append(each.start.toLocalTime().toString("HH:mm-") +
                         each.end.toLocalTime().toString("HH:mm ") + each.reason + ", after ball " +
                         QString::number(each.lastBallNo));
        }
        return lines;
    }

    // As a member it is set before the constructor's body runs, so the dialog opens at 14:30.
    platform::FixedClock clock{QDateTime({2026, 6, 12}, {14, 30, 40})};
};

TEST_F(InterruptionPopupTest, AddsEditsAndDeletes)
{
    add("Rain");
    tap({"endLabel", "hourUp", "ok"});
    add("Bees");
    tap({"ok"});
    EXPECT_EQ(stored(),
              (QStringList{"14:30-15:30 Rain, after ball 3", "14:30-14:30 Bees, after ball 3"}));

    // One more ball is bowled before the edit, yet the interruption must keep ball 3.
    play("0");
    dialog->open();
    scorer.tap("del", "interruption0");
    EXPECT_EQ(scorer.texts("interruptionList"),
              (QStringList{"12 Jun, 14:30", "12 Jun, 14:30", "Bees"}));
    scorer.enter("txtReason", "Wasps");
    // The hour added to the end is cancelled in the time chooser, so the end stays at 14:30 while
    // the start moves to 14:29.
    tap({"startLabel", "minuteDown", "ok", "endLabel", "hourUp", "can", "ok"});
    EXPECT_EQ(stored(), QStringList{"14:29-14:30 Wasps, after ball 3"});

    dialog->open();
    tap({"del"});
    add("Never meant");
    tap({"can"});
    EXPECT_EQ(stored(), QStringList{"14:29-14:30 Wasps, after ball 3"});
}

TEST_F(InterruptionPopupTest, RefusesAnEndBeforeTheStart)
{
    add("Rain");
    tap({"startLabel", "minuteUp", "ok", "ok"});
    EXPECT_EQ(scorer.text("messageLine"), "An interruption cannot end before it starts.");
    EXPECT_EQ(stored(), QStringList());

    // An end equal to the start is accepted: both are now 14:31.
    tap({"endLabel", "minuteUp", "ok", "ok"});
    EXPECT_EQ(stored(), QStringList{"14:31-14:31 Rain, after ball 3"});
}

TEST_F(InterruptionPopupTest, SavingAgainAfterAFailureStoresNothingTwice)
{
    add("Rain");
    add("Bees");
    // Rain can be inserted before Bees is refused, so a row left over from the first try would
    // make three in the end.
    breakDatabase("INSERT ON matchinterruptions WHEN NEW.reason = 'Bees'");
    tap({"ok"});
    EXPECT_EQ(warnings.take().size(), 1);

    mendDatabase();
    tap({"ok"});
    EXPECT_EQ(stored().size(), 2);
}

} // namespace
} // namespace ui
