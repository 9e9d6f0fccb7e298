#include "PadTest.h"
#include "platform/Clock.h"
#include "ui/scoring/ScoreMasterView.h"

namespace ui {
namespace {

/// A dialog of the pad that refuses, and how the scorer makes it say why.
struct Refusal {
    const char* name;
    const char* dialog;
    QStringList opening; ///< the first opens it; none: no screen opens it, so the test does
    QStringList refused;
    QString button; ///< the one that was tapped, and which the finger will look for again
    QString line;
    QString said;
    QStringList withdrawn; ///< taps that clear the message; none for a dialog that keeps it
    QString cancel;        ///< the button that closes it, refusal and all
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

const Refusal refusals[] = {
    {"NoBowler",
     "popWinCurrBowler",
     {"editBowlerBtn"},
     {"ReplaceBowler"},
     "ReplaceBowler",
     "alert",
     "Please Select a Bowler",
     {"b3"},
     "cmdCancel"},
    {"SameBowler",
     "popWinCurrBowler",
     {"editBowlerBtn"},
     {"b11", "DoneBowler"},
     "ReplaceBowler",
     "alert",
     "Please Select Different Bowler",
     {"b3"},
     "cmdCancel"},
    {"NoBatsman",
     "strikerPopUp",
     {"editBatsmanBtn"},
     {"cmdBattingUpdate"},
     "cmdBattingUpdate",
     "alert",
     "Please Select a Batsman",
     {"a3"},
     "cmdCancelU"},
    {"SameBatsman",
     "strikerPopUp",
     {"editBatsmanBtn"},
     {"a1", "cmdBattingUpdate"},
     "cmdBattingUpdate",
     "alert",
     "Conflicting Striker and Non Striker",
     {"a3"},
     "cmdCancelU"},
    {"NoPlayer",
     "popWinEditPlayer",
     {},
     {"rdNewPlayer", "done"},
     "done",
     "alert",
     "Please Select a Player",
     {},
     "cmdClose"},
    {"EndBeforeStart",
     "matchInterrWin",
     {"interruptionBtn", "add", "startLabel", "minuteUp", "ok"},
     {"ok"},
     "ok",
     "messageLine",
     "An interruption cannot end before it starts.",
     {},
     "can"},
};

class RefusalTest : public PadTest, public testing::WithParamInterface<Refusal> {
protected:
    // In the middle of an hour: a minute put forward at its end turns back to its start, and an
    // interruption begun then would end after it.
    const platform::FixedClock clock{QDateTime({2026, 12, 30}, {14, 30}).toUTC()};

    [[nodiscard]] QRectF placeOf(const QString& name) const
    {
        const QQuickItem& item = scorer->find(name);
        return item.mapRectToScene(item.boundingRect());
    }

    /// Opens the dialog, as the first tap of its opening does.
    void open() const
    {
        if (GetParam().opening.isEmpty())
            active<ScoreMasterView>()->findChild<Popup*>(GetParam().dialog)->open();
        else
            scorer->tap(GetParam().opening.first());
    }

    /// Opens the dialog at the start of the second over, with all but the refused entry made.
    void openForRefusal()
    {
        start();
        play("0 0 0 0 0 0");
        open();
        tap(GetParam().opening.mid(1));
    }
};

TEST_P(RefusalTest, TheButtonsStayWhereTheyWereWhenTheDialogSaysWhy)
{
    const Refusal& refusal = GetParam();
    openForRefusal();
    const QRectF before = placeOf(refusal.button);

    tap(refusal.refused);
    EXPECT_EQ(scorer->text(refusal.line), refusal.said);
    EXPECT_EQ(placeOf(refusal.button), before);

    if (!refusal.withdrawn.isEmpty()) {
        tap(refusal.withdrawn);
        EXPECT_EQ(scorer->text(refusal.line), "");
        EXPECT_EQ(placeOf(refusal.button), before);
    }
}

TEST_P(RefusalTest, TheRefusalGoesWithTheDialog)
{
    const Refusal& refusal = GetParam();
    openForRefusal();
    tap(refusal.refused);
    ASSERT_EQ(scorer->text(refusal.line), refusal.said);

    scorer->tap(refusal.cancel);
    open();
    EXPECT_EQ(scorer->text(refusal.line), "");
}

INSTANTIATE_TEST_SUITE_P(EachDialog, RefusalTest, testing::ValuesIn(refusals),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace ui
