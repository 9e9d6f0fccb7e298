/*
 * Checks how a finished match gets its result, first through resultOf alone and then through the
 * end-of-match dialog over a match scored ball by ball. A dialog test plays one or two innings,
 * opens the dialog, picks a winner and a player, and saves. It then reads the fixture back from
 * the database, since the saved row is what counts. The innings dialog is covered in between, by
 * the answer that each of its buttons gives.
 */
#include "PadDialogTest.h"
#include "ui/scoring/dialogs/EndMatchPopup.h"
#include "ui/scoring/dialogs/InningsPopup.h"
#include "ui/scoring/dialogs/MatchResult.h"

namespace ui {
namespace {

using scoring::liveState;
using store::MatchFixture;

TEST(MatchResult, OneRunDecidesIt)
{
    // The side batting first wins by the difference in runs, 180 - 179 = 1, and the wording stays
    // plural even then. In a won chase the last number, 7, is the margin instead.
    EXPECT_EQ(resultOf({"A", "B", 180, 179, 7}), "A WON BY 1 RUNS");
    EXPECT_EQ(resultOf({"A", "B", 180, 180, 7}), "MATCH TIED");
    // The %2 inside the name has to come out untouched; filling in a pattern with one arg() call
    // after another would replace it with the number of wickets.
    EXPECT_EQ(resultOf({"A", "B %2", 180, 181, 7}), "B %2 WON BY 7 WICKETS");
}

using InningsPopupTest = PadDialogTest<InningsPopup>;

TEST_F(InningsPopupTest, EachButtonHasItsAnswer)
{
    const QList<std::pair<QString, QVariant>> buttons{
        {"ok", "qoNextInnings"}, {"follow", "qoFollowon"}, {"can", {}}};
    for (const auto& [button, expected] : buttons) {
        dialog->open();
        scorer.tap(button);
        EXPECT_EQ(answer, expected);
    }
}

class EndMatchPopupTest : public PadDialogTest<EndMatchPopup> {
protected:
    void playBothInnings(const QString& first, const QString& second)
    {
        play(first);
        hands.endInnings();
        play(second);
    }

    /// Fills the open dialog in and saves.
    void award(const QString& winner)
    {
        // This text differs from any computed result, so a test can tell which of the two was
        // stored.
        scorer.enter("txtResult", "As typed");
        tap({winner, "b2", "ok"});
    }

    static MatchFixture stored()
    {
        // An id without a row gives a default fixture, so a test fails on the values it compares.
        return store::MatchFixtureManager()
            .getMatchFixtureById(liveState().matchFixture.id)
            .value_or(MatchFixture());
    }
};

TEST_F(EndMatchPopupTest, StoresAChaseWonWithTheWicketsInHand)
{
    replay::MatchSetup setup = support::sidesAAndB(support::limitedOvers, 12);
    setup.teams[1].substitutes = {"twelfth man"};
    hands.setUp(setup);
    // The margin below is 12 players less the last man and the one wicket, 12 - 1 - 1 = 10.
    // Neither the substitute nor the batsman who retires hurt changes it.
    playBothInnings("4 W W 0 0 1", "W 6");
    hands.retire({delivery::Out::OUT_RETIRED_HURT});
    dialog->open();
    EXPECT_EQ(scorer.texts("teams"), (QStringList{"A", "B"}));
    EXPECT_TRUE(showsWhole("manOfTheMatch"));
    // With no man of the match picked, ok stores nothing and the dialog stays open for award().
    tap({"B", "ok"});
    EXPECT_FALSE(stored().IsMatchComplete);

    award("B");
    EXPECT_FALSE(dialog->isOpen());
    const MatchFixture match = stored();
    EXPECT_TRUE(match.IsMatchComplete);
    EXPECT_EQ(match.result, "B WON BY 10 WICKETS");
    EXPECT_EQ(match.winningTeamName + match.manOfTheMatch, "Bb2");
    // Six balls make 4 + 1 = 5 runs, two wickets and 1.0 overs; the two balls of the reply are
    // written 0.2.
    EXPECT_EQ(
        std::tuple(match.team1Innings1Score, match.Team1Innings1Wickets, match.team1Innings1Overs),
        std::tuple(5, 2, 1.0));
    EXPECT_EQ(
        std::tuple(match.team2Innings1Score, match.Team2Innings1Wickets, match.team2Innings1Overs),
        std::tuple(6, 1, 0.2));
    EXPECT_EQ(liveState().matchFixture.result, match.result);
}

TEST_F(EndMatchPopupTest, KeepsToARevisedTargetOnceTheSecondInningsIsEnded)
{
    start();
    store::MatchTarget revised{.matchId = liveState().matchFixture.id, .target = 9};
    store::MatchTargetManager().create(revised);
    playBothInnings("4", "6");
    dialog->open();
    // The scores alone, 4 against 6, would favour B. With the innings ended, the revised figure
    // decides: 9 - 6 = 3 runs for A.
    hands.endInnings();
    award("A");
    EXPECT_EQ(stored().result, "A WON BY 3 RUNS");
}

TEST_F(EndMatchPopupTest, KeepsTheTypedResultWhereThereIsNoChase)
{
    start();
    play("4");
    dialog->open();
    award("A");
    EXPECT_EQ(stored().result, "As typed");
    EXPECT_EQ(stored().team1Innings1Score, 4);

    start(11, support::multiDay);
    playBothInnings("4", "6");
    dialog->open();
    award("B");
    EXPECT_EQ(stored().result, "As typed");
    // In a multi-day match the fixture's innings score stays 0, although 4 runs were made.
    EXPECT_EQ(stored().team1Innings1Score, 0);
}

TEST_F(EndMatchPopupTest, ListsAPlayerWhoAlsoUmpiresOnce)
{
    start(2);
    // Gives each person one more category, so a list drawn from persons and categories together
    // could repeat a name.
    database.query("INSERT INTO personcategoryinfo (person_id, person_category_id) "
                   "SELECT id, 2 FROM person");
    dialog->open();
    EXPECT_EQ(scorer.texts("manOfTheMatch"), (QStringList{"a1", "a2", "b1", "b2"}));
}

TEST_F(EndMatchPopupTest, AFailedSaveChangesNothingAndCanBeTriedAgain)
{
    start();
    const MatchFixture before = liveState().matchFixture;
    breakDatabase("UPDATE ON matchfixtures");
    dialog->open();
    award("A");
    EXPECT_EQ(warnings.take().size(), 1);
    EXPECT_EQ(liveState().matchFixture, before);

    mendDatabase();
    // Tapping ok is enough, because the dialog still holds the winner and the player picked before
    // the failure.
    tap({"ok"});
    EXPECT_TRUE(stored().IsMatchComplete);
}

} // namespace
} // namespace ui
