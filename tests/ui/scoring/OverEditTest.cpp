/*
 * Scores short matches without the screens, corrects balls on the edit page, and compares the
 * rows, the page's messages and the stored table. An edit stays on the page until update() stores
 * it, so a query made before that still returns the old values. Balls have to be played before
 * openOver, because visit restarts the application and opens the first recent match. After an
 * update the rows begin at the corrected ball, so the same row number can mean a later ball.
 */
#include "driver/OverEditPage.h"
#include "driver/Scene.h"
#include "ui/scoring/StoredMatchTest.h"

using namespace testing;

namespace ui {
namespace {

class OverEditTest : public StoredMatchTest {
protected:
    driver::OverEditPage page() { return driver::OverEditPage(*scorer); }

    void openOver(int over)
    {
        visit("Edit a bowl");
        page().pickSide("A");
        page().pickOver(over);
    }

    /// One column of the stored balls.
    static QString stored(const QString& column)
    {
        QStringList values;
        for (const QVariantMap& row :
             support::TemporaryDatabase::query("SELECT * FROM ballbyballdetail ORDER BY id"))
            values.append(row[column].toString());
        return values.join(' ');
    }

    // The cells read ball, bowler, striker, non-striker, runs and shot, then extras or a fielder
    // where the ball has them. "Select" ends a row that is not picked for the update; an edited
    // row loses the word.
    QString rowText(int row) { return driver::scene::texts(page().row(row)).join('|'); }
};

TEST_F(OverEditTest, NewRunsMoveTheStrikeUpToTheNextWicket)
{
    start();
    play("0 1 2 W");
    openOver(1);
    EXPECT_FALSE(scorer->find("updateBtn").isEnabled());

    page().change(1, "Score", "4");
    page().change(1, "Shot", "Fours");
    EXPECT_EQ(rowText(1), "0.2|b11|a1|a2|4|Fours");
    EXPECT_EQ(stored("total_score"), "0 1 3 3");

    // Four runs instead of one keep a1 on strike, so ball 0.3 passes from a2 to a1. The strike is
    // reworked no further than the wicket at 0.4, yet that ball's total still rises from 3 to 6.
    EXPECT_EQ(page().update(), "Transaction sucessfully updated from 0.2 till 0.3 \n"
                               "you may have to check from over 0.4 for any inconsistancy.");
    EXPECT_EQ(stored("total_score"), "0 4 6 6");
    EXPECT_EQ(stored("shot_type"), "Others Fours Others Others");
    EXPECT_EQ(rowText(1), "0.3|b11|a1|a2|2|Others|Select");
    EXPECT_FALSE(scorer->find("updateBtn").isEnabled());
}

TEST_F(OverEditTest, ABoundaryGivenOtherRunsBecomesAnOrdinaryShot)
{
    start();
    play("0 4 6");
    openOver(1);

    page().change(2, "Score", "6");
    EXPECT_EQ(rowText(2), "0.3|b11|a1|a2|6|Sixes") << "a six given six runs stays one";
    // The shot type follows the runs here without being touched itself. Both edited rows go in one
    // update, which makes the totals 0, 0 + 3 = 3 and 3 + 6 = 9.
    page().change(1, "Score", "3");
    EXPECT_EQ(rowText(1), "0.2|b11|a1|a2|3|Others");
    page().update();
    EXPECT_EQ(stored("shot_type"), "Others Others Sixes");
    EXPECT_EQ(stored("total_score"), "0 3 9");
}

TEST_F(OverEditTest, WidesAndByesStayUnlessTheRunsAreChanged)
{
    start();
    play("2WD 2NB+LB");
    openOver(1);
    // Neither a wide nor a no-ball advances the count, so both deliveries are numbered 0.
    EXPECT_EQ(rowText(1), "0|b11|a1|a2|0|Others|NB|3|LB|0|Select");

    page().change(0, "Bowler", "b3");
    EXPECT_EQ(page().update(), "Transaction sucessfully updated from 0 till 0");
    page().change(1, "Batsman", "a2");
    page().update();
    EXPECT_EQ(stored("runs_conceded"), "3 3");
    EXPECT_EQ(stored("striker_batsman_name"), "a1 a2");
    EXPECT_EQ(stored("bowler_name"), "b3 b3") << "the second update must not undo the first";

    // Now the runs are changed, and the wide drops from 3 conceded to the 1 that it costs by
    // itself.
    page().change(0, "Score", "0");
    page().update();
    EXPECT_EQ(stored("runs_conceded"), "1 3");
}

TEST_F(OverEditTest, OffersWholeSidesAndTellsNamesakesApart)
{
    start();
    play("C:b1");
    hands.retire({"Retired Hurt"});
    play("0");
    database.query("UPDATE person SET display_name = 'b1' WHERE display_name = 'b2'");
    const int firstFielder = stored("fielder_id").section(' ', 0, 0).toInt();
    openOver(1);

    page().touch(0, "Batsman");
    // a1 was caught off the first ball and is offered all the same: the list holds the side, not
    // those who can still bat.
    EXPECT_THAT(scorer->texts("editList"), AllOf(SizeIs(11), Contains("a1")));
    scorer->tap("can");
    EXPECT_EQ(rowText(0), "0.1|b11|a1|a2|0|Others|b1");

    page().touch(0, "Fielder");
    // Two fielders are now called b1, so only the position tells them apart. Row 1 is the second,
    // whose id is one above the first's.
    scorer->tap(scorer->row("editList", 1));
    EXPECT_THAT(page().update().toStdString(), HasSubstr("from 0.1 till 0.1"));
    EXPECT_EQ(stored("fielder_id"), QString::number(firstFielder + 1) + " 0");
}

TEST_F(OverEditTest, SaysBeforehandWhatGoesWithANewFielder)
{
    start();
    play("1~RO:b1");
    openOver(1);
    const QString usual = scorer->text("hint");
    const auto hint = [this] { return scorer->text("hint").toStdString(); };

    page().change(0, "Fielder", "b2");
    EXPECT_EQ(scorer->text("hint"), usual);
    page().change(0, "Bowler", "b3");
    EXPECT_THAT(hint(), StartsWith("Update will not store the fielder"));
    page().change(0, "Bowler", "b11");
    EXPECT_EQ(scorer->text("hint"), usual) << "the bowler is the stored one again";

    // The new fielder is still pending, and together with new runs only the fielder is stored: the
    // row below keeps 1 run but shows b2.
    page().change(0, "Score", "2");
    EXPECT_THAT(hint(), StartsWith("Update will store only the fielder"));
    page().update();
    EXPECT_EQ(rowText(0), "0.1|b11|a1|a2|1|Others|b2|Select");

    page().change(0, "Fielder", "b4");
    // With a new bowler it is the other way round: b3 is stored, and the fielder stays b2.
    page().change(0, "Bowler", "b3");
    page().update();
    EXPECT_EQ(rowText(0), "0.1|b3|a1|a2|1|Others|b2|Select");
}

TEST_F(OverEditTest, ARefusedCorrectionKeepsTheRows)
{
    start();
    play("W 0");
    openOver(1);

    // a1 was out to the first ball, so the second cannot be given to a1.
    page().change(1, "Batsman", "a1");
    scorer->tap("updateBtn");

    EXPECT_THAT(warnings.take(), ElementsAre(scorer->text("contentLbl")));
    scorer->tap("ok");
    EXPECT_EQ(rowText(1), "0.2|b11|a1|a2|0|Others");
    EXPECT_EQ(stored("striker_batsman_name"), "a1 a3");
}

TEST_F(OverEditTest, OnlyABallOfThePickedOverIsSent)
{
    start();
    play("0 0 0 0 0 0 0");
    openOver(1);
    EXPECT_FALSE(page().asksForInnings());
    page().change(5, "Score", "2");
    page().update();

    // The rows now start at 0.6, which makes row 1 the first ball of the next over. Editing it
    // alone leaves the button disabled.
    page().change(1, "Score", "2");
    EXPECT_EQ(rowText(1), "1.1|b10|a2|a1|2|Others");
    EXPECT_FALSE(scorer->find("updateBtn").isEnabled());
    scorer->tap("Select");
    EXPECT_TRUE(scorer->find("updateBtn").isEnabled());
}

TEST_F(OverEditTest, CountsTheInningsOfAMultiDayMatchBySide)
{
    start(support::multiDay);
    for (const char* ball : {"1", "2"}) {
        play(ball);
        hands.endInnings();
    }
    play("3");
    visit("Edit a bowl");
    EXPECT_FALSE(scorer->sees("updateBtn"));

    page().pickSide("A");
    EXPECT_FALSE(scorer->find("overCall").isEnabled());
    // A's second innings is the third of the match; its single ball of 3 runs tells it from the
    // first, where A made 1.
    page().pickInnings(2);
    page().pickOver(1);
    EXPECT_EQ(rowText(0), "0.1|b11|a1|a2|3|Others|Select");

    page().pickSide("B");
    EXPECT_THAT(scorer->texts("overDetails"), IsEmpty());
    EXPECT_FALSE(scorer->find("overCall").isEnabled());
}

} // namespace
} // namespace ui
