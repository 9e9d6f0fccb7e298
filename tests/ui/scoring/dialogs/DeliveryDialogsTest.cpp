/*
 * Opens the dialogs that add details to a delivery: dismissal, fielder, batsman, chance and
 * penalty. A mode is set before open(), since it decides what is offered or comes back within the
 * answer. Most of the results are read from the answer left on closing, but the chances dialog,
 * and a penalty on a bowled ball, write to the live delivery. Several tests open the same dialog
 * repeatedly, to show that it follows the present match and keeps no old choice.
 */
#include "PadDialogTest.h"
#include "ui/scoring/dialogs/BatsManPopup.h"
#include "ui/scoring/dialogs/ChancesPopup.h"
#include "ui/scoring/dialogs/FielderPopup.h"
#include "ui/scoring/dialogs/OutPopup.h"
#include "ui/scoring/dialogs/PenalityPopup.h"

namespace ui {
namespace {

using scoring::liveDelivery;

using OutPopupTest = PadDialogTest<OutPopup>;
using FielderPopupTest = PadDialogTest<FielderPopup>;
using BatsManPopupTest = PadDialogTest<BatsManPopup>;
using ChancesPopupTest = PadDialogTest<ChancesPopup>;
using PenalityPopupTest = PadDialogTest<PenalityPopup>;

TEST_F(OutPopupTest, OffersTheDismissalsThatTheDeliveryAllows)
{
    const auto offered = [this](const QString& mode) {
        dialog->setMode(mode);
        dialog->open();
        return scorer.texts("outList");
    };
    // The same dialog is opened for one mode after another, so the list has to be rebuilt each
    // time. Leg byes allow no dismissal, and an empty mode offers the full eleven.
    EXPECT_EQ(offered("NB"), QStringList{"RUN OUT"});
    EXPECT_EQ(offered("WD"), (QStringList{"STUMP", "RUN OUT", "HIT WICKET"}));
    EXPECT_EQ(offered("LB"), QStringList());
    EXPECT_EQ(offered("").size(), 11);
    EXPECT_TRUE(showsWhole("outList"));
}

TEST_F(OutPopupTest, AnswersOnlyWithWhatWasChosenInThisOpening)
{
    dialog->setMode("WD");
    dialog->open();
    tap({"HIT WICKET", "ok"});
    EXPECT_EQ(answer, "qoHitWkt");

    dialog->open();
    // The mode is still WD, but HIT WICKET from the last opening no longer counts, so OK does not
    // close the dialog.
    tap({"ok"});
    EXPECT_TRUE(dialog->isOpen());
    tap({"STUMP", "can"});
    EXPECT_FALSE(answer.isValid());
}

TEST_F(FielderPopupTest, ShowsTheWholeOfTheSideNowInTheField)
{
    start(15);
    dialog->open();
    tap({"b15", "can"});

    // The sides change places, and the list must now hold A's players instead of B's.
    hands.endInnings();
    dialog->setMode("qoCaught");
    dialog->open();
    EXPECT_TRUE(showsWhole("Fielderslist"));
    tap({"a15", "ok"});

    const auto fielder = answer.value<FielderPopup::Answer>();
    EXPECT_EQ(fielder.player.name, "a15");
    EXPECT_EQ(fielder.typeMode, "qoCaught");
}

TEST_F(BatsManPopupTest, NeverOffersTheEmptyPlayer)
{
    start(2);
    // With two a side nobody can follow the batsman who is out, so one of the two ends passed
    // below has an empty player.
    play("W");
    dialog->setBatsmen({liveDelivery().striker, liveDelivery().nonStriker});
    dialog->setMode("qoRetiredHurt");
    dialog->open();
    EXPECT_EQ(dialog->choices()->labels(), QStringList{"a2"});
    tap({"a2", "ok"});

    const auto batsman = answer.value<BatsManPopup::Answer>();
    EXPECT_EQ(batsman.player.name, "a2");
    EXPECT_EQ(batsman.typeBatMode, "qoRetiredHurt");
}

TEST_F(ChancesPopupTest, NeedsOnlyABatsmanAndAppendsEachFielder)
{
    start(15);
    dialog->open();
    EXPECT_TRUE(showsWhole("cmbFielders"));
    // The first OK is refused for want of a batsman; the second passes with neither a kind of
    // chance nor a fielder.
    tap({"ok", "a2", "ok"});
    EXPECT_EQ(liveDelivery().chancePlayer, liveDelivery().nonStriker.id);
    EXPECT_EQ(liveDelivery().chanceType, "");
    EXPECT_TRUE(liveDelivery().fielders.isEmpty());

    dialog->open();
    tap({"a2", "rdRunOut", "b3", "ok"});
    EXPECT_EQ(liveDelivery().chanceType, "RO");

    dialog->open();
    EXPECT_EQ(scorer.texts("strikerList"), (QStringList{"a1", "a2"}));
    tap({"a1", "rdStumped", "b4", "ok"});
    EXPECT_EQ(liveDelivery().chanceType, "ST");
    EXPECT_EQ(liveDelivery().chancePlayer, liveDelivery().striker.id);
    // The kind and the batsman of the latest chance replace the earlier ones, whereas b3 stays in
    // the list and b4 is added behind.
    ASSERT_EQ(liveDelivery().fielders.size(), 2);
    EXPECT_EQ(liveDelivery().fielders.last().name, "b4");
}

TEST_F(PenalityPopupTest, PutsThePenaltyOnTheDeliveryUnlessCancelled)
{
    start();
    dialog->open();
    EXPECT_FALSE(scorer.find("penaltyList").isEnabled());
    scorer.press(Qt::Key_Escape);
    ASSERT_TRUE(answer.isValid()) << "The pad must hear of it, to put its toggle out.";
    EXPECT_EQ(liveDelivery().penalty.id, 0);

    dialog->open();
    tap({"rdBallBowled", "ok"});
    // A penalty on a bowled ball also answers "closed", as cancelling does; the difference is on
    // the delivery, which scores 5 once the transaction is sent.
    EXPECT_EQ(answer.value<PenalityPopup::Answer>().action, "closed");
    hands.send(Command::MODE_TRANSACTION);
    EXPECT_EQ(liveDelivery().score.runs, 5);
}

TEST_F(PenalityPopupTest, WithoutABallAsksForOneOfTheSidesOfThisInnings)
{
    start();
    dialog->open();
    // The first OK does nothing without a side, and cancelling discards B.
    tap({"rdBallNotBowled", "ok", "B", "can"});
    EXPECT_EQ(answer.value<PenalityPopup::Answer>().action, "closed");

    hands.endInnings();
    dialog->open();
    // The batting side comes first, so the order turns round with the innings.
    EXPECT_EQ(scorer.texts("penaltyList"), (QStringList{"B", "A"}));
    tap({"A", "ok"});
    const auto award = answer.value<PenalityPopup::Answer>();
    EXPECT_EQ(award.action, "doProcess");
    // Without a ball the award travels in the answer, here for A, now in the field, and the
    // delivery carries no penalty.
    EXPECT_EQ(award.value, liveDelivery().fieldingTeam);
    EXPECT_EQ(liveDelivery().penalty.id, 0);
}

} // namespace
} // namespace ui
