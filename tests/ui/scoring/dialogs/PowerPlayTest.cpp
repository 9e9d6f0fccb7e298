/*
 * Tests the rule that keeps power plays apart, and the dialog that enters them for the side
 * batting. The fixture opens the dialog on a match of 50 overs; save() picks the two overs, and
 * offered() and table() read back what may still be chosen and what has been taken.
 */
#include "PadDialogTest.h"
#include "ui/scoring/dialogs/PowerPlayPopup.h"
#include "ui/scoring/dialogs/PowerPlayRules.h"

namespace ui {
namespace {

TEST(PowerPlayRules, RefuseWhateverTouchesAPowerPlayTaken)
{
    const QList<store::MatchPowerPlay> taken{{.startOver = 11, .endOver = 15}};
    // Both ends of a range belong to it: 1-10 fits beside 11-15, while 1-11 shares over 11 with
    // it.
    EXPECT_TRUE(checkPowerPlay(taken, 1, 10));
    EXPECT_TRUE(checkPowerPlay(taken, 16, 16));
    EXPECT_FALSE(checkPowerPlay(taken, 1, 11));
    EXPECT_FALSE(checkPowerPlay(taken, 15, 20));
    EXPECT_FALSE(checkPowerPlay(taken, 10, 16));
}

class PowerPlayPopupTest : public PadDialogTest<PowerPlayPopup> {
protected:
    PowerPlayPopupTest()
    {
        replay::MatchSetup setup = support::sidesAAndB(support::limitedOvers);
        setup.overs = 50;
        hands.setUp(setup);
        dialog->open();
    }

    void save(const QString& from, const QString& to)
    {
        tap({"startCall", from, "endCall", to, "ok"});
    }

    QString offered()
    {
        const QStringList overs = dialog->property("endOvers").value<Choices*>()->labels();
        return overs.isEmpty() ? QString() : overs.first() + "-" + overs.last();
    }

    QString table() { return scorer.texts("dataGrid").join(' '); }
};

TEST_F(PowerPlayPopupTest, OffersTheOversAfterTheLatestPowerPlay)
{
    EXPECT_EQ(offered(), "1-49");
    save("1", "10");
    EXPECT_EQ(offered(), "11-49");
    save("30", "49");
    // Over 49 is the last on offer, so a power play that ends there leaves nothing to choose.
    EXPECT_EQ(offered(), "");
    EXPECT_EQ(table(), "1 1 10 2 30 49");

    // The first del comes before a row is picked and removes nothing; the second removes 30-49.
    tap({"del", "30", "del"});
    EXPECT_EQ(offered(), "11-49");
    save("12", "12");
    tap({"10", "del"});
    // The rows are numbered afresh after a deletion, so 12-12 becomes number 1.
    EXPECT_EQ(table(), "1 12 12");
}

TEST_F(PowerPlayPopupTest, NeedsBothOversInOrderAndKeepsEachSideApart)
{
    tap({"endCall", "5", "ok"});
    save("6", "5");
    EXPECT_EQ(scorer.text("startCall"), "From over");
    EXPECT_TRUE(dialog->records().isEmpty());

    save("1", "5");
    tap({"can"});
    // Ending the innings brings in the other side, whose list starts empty; ending that one brings
    // the first list back.
    hands.endInnings();
    dialog->open();
    EXPECT_EQ(offered(), "1-49");
    tap({"can"});
    hands.endInnings();
    dialog->open();
    EXPECT_EQ(table(), "1 1 5");
}

} // namespace
} // namespace ui
