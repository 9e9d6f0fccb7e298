/*
 * Opens the dialogs for changing a bowler, a batsman or a player of the side, and checks what they
 * refuse and what they answer. The dialog's answer alone does not complete the change: the test
 * sends the matching command through hands, and then reads the live delivery or the store. The
 * bowler dialog answers with a bool, the batsman dialog with the name of the command itself, and
 * the player dialog with the data that goes along with the command.
 */
#include "PadDialogTest.h"
#include "scoring/state/PlayerChange.h"
#include "store/people/MatchPlayer.h"
#include "ui/scoring/dialogs/CurrentBowlerPopup.h"
#include "ui/scoring/dialogs/CurrentStrikerPopup.h"
#include "ui/scoring/dialogs/EditPlayerPopup.h"

namespace ui {
namespace {

using scoring::liveDelivery;
using scoring::liveState;

using CurrentBowlerPopupTest = PadDialogTest<CurrentBowlerPopup>;

TEST_F(CurrentBowlerPopupTest, NobodyBowlsTwoOversRunning)
{
    start(15);
    play("0 0 0 0 0 0");
    dialog->open();
    tap({"ReplaceBowler"});
    EXPECT_EQ(scorer.text("alert"), "Please Select a Bowler");
    // Choosing a name withdraws the message, even that of b15, who bowled the last over; the
    // refusal comes only with the button.
    tap({"b15"});
    EXPECT_EQ(scorer.text("alert"), "");
    tap({"ReplaceBowler"});
    EXPECT_EQ(scorer.text("alert"), "Please Select Different Bowler");
    EXPECT_TRUE(showsWhole("bowlerList"));

    tap({"b3", "DoneBowler"});
    // False stands for a replacement before the over has a ball, true for an update of an over
    // under way.
    EXPECT_EQ(answer, false);
    hands.send(Command::MODE_CHANGEBOWLER);
    EXPECT_EQ(liveDelivery().bowler.name, "b3");
}

TEST_F(CurrentBowlerPopupTest, UpdatesExactlyWhenTheOverHasABall)
{
    start();
    play("0 0 0 0 0");
    // The first over is closed after five balls, so b11 comes back for the third with an
    // incomplete over behind him. Only balls of the present over may decide which button shows.
    hands.endOver();
    play("0 0 0 0 0 0");
    dialog->open();
    EXPECT_TRUE(scorer.sees("BatReplace")) << "although the bowler's own over had five balls";
    EXPECT_FALSE(scorer.sees("BatUpdate"));
    tap({"cmdCancel"});

    // A wide is enough to put the over under way, though it does not count as one of its six
    // balls.
    play("WD");
    dialog->open();
    EXPECT_FALSE(scorer.sees("BatReplace"));
    tap({"b11", "UpdateBowler"});
    EXPECT_EQ(scorer.text("alert"), "Please Select Different Bowler");
    tap({"b4", "UpdateBowler"});
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(liveState().blnReplace);
}

TEST_F(CurrentBowlerPopupTest, AnOverOpenedAgainCanGoBackToItsBowler)
{
    start();
    play("0 0 0 0 0 1");
    hands.bowler("b3");
    // Adding a ball opens the finished over again while b3 is already named for the next one. b11
    // may therefore be chosen, although he bowled last, and his figures return with the run he
    // gave.
    hands.addBall();
    ASSERT_EQ(liveDelivery().bowler.name, "b3");

    dialog->open();
    tap({"b11", "UpdateBowler"});
    ASSERT_EQ(answer, true);
    hands.send(Command::MODE_CHANGEBOWLER);
    EXPECT_EQ(liveDelivery().bowler.name, "b11");
    EXPECT_EQ(liveDelivery().bowlerInfo().totalRunsGiven, 1);
}

class CurrentStrikerPopupTest : public PadDialogTest<CurrentStrikerPopup> {
protected:
    void open(const QString& end)
    {
        // The end is set in the shared state before the check is sent, and in the dialog before it
        // opens, so that both work on the same batsman.
        scoring::ScoreboardModel::getInstance().update(
            [&end](scoring::ScoreboardState& state) { state.batsmanType = end; });
        hands.send(Command::MODE_CHECK_BATSMANUPDATEREPLACE);
        dialog->setMode(end);
        dialog->open();
    }
};

TEST_F(CurrentStrikerPopupTest, ReplacesANewBatsmanAndUpdatesOneOnRecord)
{
    start(5);
    play("W");
    open("STRIKER");
    // a1 is out and no longer offered, while a2 is listed although he is at the other end;
    // choosing him is refused only at the button.
    EXPECT_EQ(scorer.texts("Battinglist"), (QStringList{"a2", "a3", "a4", "a5"}));
    tap({"cmdBattingReplace"});
    EXPECT_EQ(scorer.text("alert"), "Please Select a Batsman");
    tap({"a2", "cmdBattingReplace"});
    EXPECT_EQ(scorer.text("alert"), "Conflicting Striker and Non Striker");
    tap({"a5", "cmdBattingReplace"});
    ASSERT_EQ(answer, "REPLACEBATSMAN");
    // The answer is itself the command to send.
    hands.send(answer.toString());

    open("NONSTRIKER");
    tap({"a5", "cmdBattingUpdate"});
    EXPECT_EQ(scorer.text("alert"), "Conflicting Striker and Non Striker");
    tap({"a4", "cmdBattingUpdate"});
    ASSERT_EQ(answer, "UPDATEBATSMAN");
    hands.send(answer.toString());
    // One wicket for no runs after 0.1, with a5 on strike, a4 at the other end and b5 bowling.
    EXPECT_EQ(support::nextBall(), "0/1 0.1 a5* a4 b5");
}

class EditPlayerPopupTest : public PadDialogTest<EditPlayerPopup> {
protected:
    /// Sends the dialog's request, and answers the side that it leaves in the field.
    QList<store::MatchPlayer> fieldersAfterwards()
    {
        // This sends the request each time it is called, so call it once for each accepted dialog.
        hands.send(Command::MODE_ADDEDIT_PLAYER, answer);
        return store::MatchPlayerManager().getPlayers(liveDelivery().matchId,
                                                      liveDelivery().fieldingTeam);
    }
};

TEST_F(EditPlayerPopupTest, AddsToTheSideOnShowAndRenames)
{
    start(3);
    dialog->open();
    tap({"Bowling Team", "rdNewPlayer", "done"});
    EXPECT_EQ(scorer.text("alert"), "Please Select a Player");
    scorer.tap("b1", "lstCurrMatchPlayer");
    // Markup in a name has to be kept as plain characters.
    scorer.enter("txtCurrPlayer", "<b>x</b>");
    tap({"btal", "LHB", "chkSubstitute", "done"});

    const store::MatchPlayer added = fieldersAfterwards().last();
    EXPECT_EQ(added.playerName, "<b>x</b>");
    // Only the batting style was tapped; RAB is what the dialog had without a choice.
    EXPECT_EQ(added.battingStyle + added.bowlingStyle, "LHBRAB");
    EXPECT_TRUE(added.isSubstitute);

    dialog->open();
    // Nothing of the last opening may remain: neither the chosen action nor the substitute's tick,
    // and the batting side is on show again.
    EXPECT_FALSE(scorer.find("done").isEnabled());
    EXPECT_FALSE(scorer.find("rdNewPlayer").property("checked").toBool());
    scorer.tap("a1", "lstCurrMatchPlayer");
    EXPECT_EQ(scorer.text("txtCurrPlayer"), "a1");
    EXPECT_FALSE(scorer.find("chkSubstitute").property("checked").toBool());
    scorer.enter("txtCurrPlayer", "Okafor");
    tap({"rdEdit", "done"});
    hands.send(Command::MODE_ADDEDIT_PLAYER, answer);
    EXPECT_EQ(liveDelivery().striker.name, "Okafor");
}

TEST_F(EditPlayerPopupTest, PutsAKnownPlayerInThePlaceOfAnother)
{
    // Two matches are set up so that b4 is known from the first but does not play in the second,
    // while b1 is in both.
    start(4);
    start(3);
    dialog->open();
    EXPECT_EQ(dialog->property("knownPlayers").value<Choices*>()->labels().count("b1"), 1)
        << "though he played twice";
    tap({"Bowling Team"});
    scorer.tap("b2", "lstCurrMatchPlayer");
    tap({"rdReplace", "done"});
    // The player to go is chosen but not the one to come, so the dialog stays open.
    ASSERT_TRUE(dialog->isOpen());

    scorer.tap("b4", "lstPlayer");
    tap({"bwar", "LAB", "done"});
    // The newcomer takes the second place, that of b2, and is not added at the end.
    const store::MatchPlayer second = fieldersAfterwards().at(1);
    EXPECT_EQ(second.playerName, "b4");
    EXPECT_EQ(second.bowlingStyle, "LAB");
}

} // namespace
} // namespace ui
