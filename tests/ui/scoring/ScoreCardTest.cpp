/*
 * Plays balls through the command hands, opens the scorecard from the field view and compares its
 * texts with figures that can be added up by hand. The innings panels repeat the same control
 * names, so a lookup names its panel wherever two innings are shown. The last test needs no match,
 * as it calls the run rate formatter directly.
 */
#include "driver/Scene.h"
#include "ui/scoring/StoredMatchTest.h"
#include "ui/scoring/scorecard/ScoreCardLines.h"

using namespace testing;

namespace ui {
namespace {

class ScoreCardTest : public StoredMatchTest {
protected:
    /// The lines of a panel, the cells of each joined by "|".
    QStringList lines(const QString& panel)
    {
        QStringList found;
        for (QQuickItem* line : scorer->find("dg1", panel).childItems())
            found.append(driver::scene::texts(*line).join('|'));
        // Children of the grid that show no text would come out as empty strings, and are dropped
        // so that only real lines are compared.
        found.removeAll(QString());
        return found;
    }
};

TEST_F(ScoreCardTest, ReadsLikeThePrintedCard)
{
    start();
    // The bat makes 4 + 6 + 1 = 11 and the extras 2 + 5 + 1 + 3 + 5 = 16, together 27. The no-ball
    // counts among the three balls a1 faced, the wide does not.
    play("4 4WD NB C:b4 6 3LB 1~RO:b5 2BY");
    hands.penalty("A");
    visit("Scorecard");

    EXPECT_THAT(scorer->texts("matchInfo"), IsSupersetOf({"A", "B", "County Cup", "Mill Lane"}));
    EXPECT_THAT(lines("btscore1"),
                ElementsAre("1|a1|c b4 b b11|4|3|0|1|1|0|133.33", "2|a2|not out|1|1|0|0|0|0|100.00",
                            "3|a3|run out b5|6|2|0|0|0|1|300.00", "4|a4|not out|0|1|0|0|0|0|0.00"));
    EXPECT_EQ(scorer->text("lbExtras"), "16 (  b-2,  w-5,  nb-1,  lb-3  ,P-5  )");
    EXPECT_EQ(scorer->text("lbScore"), "27 / 2");
    EXPECT_EQ(scorer->text("lbOvers"), "1");
    EXPECT_EQ(scorer->text("lbRunRate"), "27");
    EXPECT_EQ(scorer->text("fow"),
              "10  /  1  (  a1  in  0.2  )   , 20  /  2  (  a3  in  0.5  )   , ");
    // The bowler is charged 4 + 5 + 1 + 6 + 1 = 17, without byes, leg byes or penalty runs, and
    // the run out is not among his wickets.
    EXPECT_THAT(lines("bwscore1"), ElementsAre("b11|1|0|17|1|1|1|17.00"));
    EXPECT_FALSE(scorer->sees("btscore2"));

    scorer->tap("backBtn");
    EXPECT_EQ(scorer->text("titleDisplay"), "Scoreboard - Field");
}

TEST_F(ScoreCardTest, ShowsTheFirstTwoInningsOnly)
{
    start(support::multiDay);
    play("2");
    hands.endInnings();
    play("WD");
    hands.endInnings();
    play("3");
    visit("Scorecard");

    EXPECT_EQ(scorer->text("titleDisplay"), "Scoreboard - Table");
    EXPECT_EQ(scorer->text("innings", "matchInfo"), "3");
    EXPECT_EQ(scorer->text("lbScore", "btscore1"), "2 / 0");
    EXPECT_EQ(scorer->text("lbOvers", "btscore1"), "0.1");
    EXPECT_EQ(scorer->text("team", "btscore2"), "B");
    EXPECT_EQ(scorer->text("lbScore", "btscore2"), "1 / 0");
    // The one delivery of this innings was a wide, so no bowler has a line yet although a run was
    // scored.
    EXPECT_THAT(lines("bwscore2"), IsEmpty());
}

TEST_F(ScoreCardTest, AnInningsWithoutABallShowsItsPenalties)
{
    start();
    hands.penalty("A");
    visit("Scorecard");

    EXPECT_EQ(scorer->text("lbScore"), "5 / 0");
    // No over has been bowled to divide the five runs by; the rate reads 0.0.
    EXPECT_EQ(scorer->text("lbRunRate"), "0.0");
    EXPECT_FALSE(scorer->sees("fow"));
}

TEST_F(ScoreCardTest, LongNamesThatDifferOnlyAtTheEndAreToldApart)
{
    replay::MatchSetup setup = support::sidesAAndB(support::limitedOvers);
    setup.teams[0].players[0] = "Eagles of the Northern Territory 1";
    setup.teams[0].players[1] = "Eagles of the Northern Territory 2";
    setup.teams[1].players[9] =
        "Hawks of the Southern Highlands, the Western Plains and the Eastern Shores 10";
    setup.teams[1].players[10] =
        "Hawks of the Southern Highlands, the Western Plains and the Eastern Shores 11";
    // The names must be in the setup before the match is made, so start() is not used. The seventh
    // ball brings on the second bowler, player 10.
    hands.setUp(setup);
    play("0 0 0 0 0 1 1");
    visit("Scorecard");

    // A name that is cut keeps in sight what tells it apart, drawn after it.
    const auto tails = [this](const QString& panel, int nameCell) {
        QStringList shown;
        for (const QString& line : lines(panel))
            shown.append(line.section(u'|', nameCell + 1, nameCell + 1));
        // The cell after the name holds its split-off end, hence nameCell + 1.
        return shown;
    };
    EXPECT_THAT(tails("btscore1", 1), ElementsAre("1", "2"));
    EXPECT_THAT(tails("bwscore1", 0), ElementsAre("11", "10"));
}

TEST(ScoreCardLinesTest, TheRunRateHasTwoSignificantDigits)
{
    // Rounding can add a digit: 9.96 becomes 10, not 10.0, and from 100 on the exponent form keeps
    // to two digits. The tie 4.25 rounds up.
    const QList<std::pair<double, QString>> cases{
        {0, "0.0"},   {0.57, "0.57"}, {4.25, "4.3"},    {4.57, "4.6"},    {6, "6.0"},
        {9.96, "10"}, {12.35, "12"},  {99.6, "1.0e+2"}, {123.4, "1.2e+2"}};
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(ScoreCardLines::runRate(rate), text);
}

} // namespace
} // namespace ui
