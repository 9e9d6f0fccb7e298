/*
 * Exercises the scoring of single deliveries: runs, extras, dismissals, penalties, strike, overs
 * and rates, and the way back through undo. Most tests build a ball with entered, run it through
 * applied and compare either single figures or the one-line card of team, striker and bowler.
 * Since applied works on a copy, one entered ball can serve several checks. The last tests cover
 * the notation of overs, in which the digit after the point counts balls and not tenths.
 */
#include "delivery/Transaction.h"

#include "delivery/Cloneable.h"
#include "support/Printers.h"

#include <QStringList>

namespace delivery {
namespace {

Player player(int id)
{
    // The entry for innings 1 is there from the start, matching the innings of the balls built
    // below.
    return {.id = id, .name = QString::number(id), .playerInningsInfo = {{.innings = 1}}};
}

/// The first ball of an innings, with extras named as on the pad: "NB B".
Transaction entered(int runs, const QString& extras = {}, const QString& out = Out::OUT_NOTOUT)
{
    Transaction ball{.innings = 1, .striker = player(1), .nonStriker = player(2)};
    ball.bowler = player(3);
    ball.runs = runs;
    for (const QString& name : extras.split(u' ', Qt::SkipEmptyParts)) {
        // The position in this list plus one is the kind's id: WD 1, NB 2, B 3, LB 4. Kinds up to
        // the no-ball bring one run of their own; byes and leg byes bring none and only say how
        // the runs were made.
        const int id = static_cast<int>(QStringList{"WD", "NB", "B", "LB"}.indexOf(name)) + 1;
        ball.extras.append(IExtra::ofKind(id, id <= NoBall::KIND_ID ? 1 : 0));
    }
    ball.editStrikerInfo([&](PlayerInfo& figures) { figures.out = Out::named(out); });
    return ball;
}

Transaction applied(Transaction ball)
{
    // Results are cleared first, so that a ball which has been processed before can be processed
    // again.
    ball.clearResults();
    ball.process({});
    return ball;
}

/// "team overs | striker's runs (balls) | bowler's balls-runs-wickets wides no-balls"
QString card(const Transaction& ball)
{
    const PlayerInfo bat = ball.strikerInfo();
    const PlayerInfo bowl = ball.bowlerInfo();
    // The overs are printed with %g, which drops trailing zeros: 0.1 after a fair ball, 0 after a
    // wide or a no-ball.
    return QString::asprintf("%d/%d %g | %d(%d) | %d-%d-%d w%d nb%d", ball.score.runs,
                             ball.score.wickets, ball.score.overs, bat.totalRuns, bat.ballsFaced,
                             bowl.ballsBowled, bowl.totalRunsGiven, bowl.wickets, bowl.wides,
                             bowl.noBalls);
}

TEST(Delivery, CreditsTeamBatsmanAndBowler)
{
    // Four runs off a no-ball make 5 for the team and against the bowler, 4 for the striker, and
    // the over does not advance. The second argument names extras and the third the dismissal, so
    // "B" means different things in the two places. Runs entered with a "C" or "LBW" are not
    // scored, while those with a run out are. On a wide, "B" takes no wicket but "ST" does.
    const std::pair<Transaction, const char*> cases[] = {
        {entered(3), "3/0 0.1 | 3(1) | 1-3-0 w0 nb0"},
        {entered(2, "WD"), "3/0 0 | 0(0) | 0-3-0 w1 nb0"},
        {entered(2, "WD B"), "3/0 0 | 0(0) | 0-3-0 w1 nb0"},
        {entered(4, "NB"), "5/0 0 | 4(1) | 0-5-0 w0 nb1"},
        {entered(2, "NB LB"), "3/0 0 | 0(1) | 0-3-0 w0 nb1"},
        {entered(1, "B"), "1/0 0.1 | 0(1) | 1-0-0 w0 nb0"},
        {entered(4, "LB"), "4/0 0.1 | 0(1) | 1-0-0 w0 nb0"},
        {entered(2, "", "C"), "0/1 0.1 | 0(1) | 1-0-1 w0 nb0"},
        {entered(2, "B", "LBW"), "0/1 0.1 | 0(1) | 1-0-1 w0 nb0"},
        {entered(2, "NB", "B"), "3/0 0 | 2(1) | 0-3-0 w0 nb1"},
        {entered(0, "WD", "B"), "1/0 0 | 0(0) | 0-1-0 w1 nb0"},
        {entered(0, "WD", "ST"), "1/1 0 | 0(0) | 0-1-1 w1 nb0"},
        {entered(1, "NB", "RO"), "2/1 0 | 1(1) | 0-2-0 w0 nb1"},
        {entered(1, "", "Hit Wicket"), "1/1 0.1 | 1(1) | 1-1-1 w0 nb0"},
        {entered(0, "", "Retired Out"), "0/0 0.1 | 0(1) | 1-0-0 w0 nb0"},
    };
    for (const auto& [ball, expected] : cases)
        EXPECT_EQ(card(applied(ball)), expected);
}

TEST(Delivery, AFreeHitSavesTheStrikerFromTheBowlerButNotFromARunOut)
{
    for (int id = 1; id <= 14; ++id) {
        // Dismissals 1 to 5 are cancelled by the free hit and read back as 0; 6 to 14 stand.
        Transaction ball = entered(0, "", Out::outTypeById(id));
        ball.isFreeHitBall = true;
        EXPECT_EQ(applied(ball).strikerInfo().out.id, id <= 5 ? 0 : id);
    }
}

TEST(Delivery, APenaltyGoesToTheTeamAlone)
{
    // The amount alone has no effect. Once the id is set, the team gets 1 + 5 = 6, while the
    // striker, the bowler and the ball's own total stay at 1.
    Transaction ball = entered(1);
    ball.penalty.penalty = 5;
    EXPECT_EQ(applied(ball).score.runs, 1) << "without an id it is no penalty";

    ball.penalty.id = OrbelConstants::EXTRA_PENALTY_ID;
    EXPECT_EQ(card(applied(ball)), "6/0 0.1 | 1(1) | 1-1-0 w0 nb0");
    EXPECT_EQ(applied(ball).totalRuns, 1);
}

TEST(Delivery, AShortRunIsNotScoredButStillChangesTheStrike)
{
    // Three were run and one was short, so 2 are scored. The strike goes by the 3 that were run:
    // an odd number, so the batsmen change ends.
    Transaction ball = entered(3);
    ball.shortRuns = 1;
    ball = applied(ball);
    EXPECT_EQ(ball.score.runs, 2);
    ball.updateStriker();
    EXPECT_EQ(ball.striker.id, 2);
}

TEST(Delivery, TalliesStrokesAlikeForBatsmanAndBowler)
{
    // Four runs count as a boundary only with this shot type; the plain 4 in the table leaves the
    // tally empty. So do a leg bye and a wide, and a wide is no dot ball either.
    Transaction boundary = entered(4);
    boundary.shotType = RunType::RUNTYPE_FOURS;
    const std::pair<Transaction, RunType> cases[] = {
        {entered(0), {.dot = 1}},  {entered(1, "NB"), {.singles = 1}},
        {entered(2), {.twos = 1}}, {entered(3), {.threes = 1}},
        {boundary, {.fours = 1}},  {entered(4), {}},
        {entered(1, "LB"), {}},    {entered(0, "WD"), {}},
    };
    for (const auto& [ball, tally] : cases) {
        EXPECT_EQ(applied(ball).strikerInfo().battingRunType, tally);
        EXPECT_EQ(applied(ball).bowlerInfo().bowlingRunType, tally);
    }
}

void expectUndoRestores(const Transaction& previous, Transaction ball)
{
    // Both values are taken before the ball is processed, because processing may drop the runs. A
    // fair ball with a dismissal that allows no runs is expected to come back from undo with 0.
    const bool runsCount = ball.strikerInfo().out.canProcessPlayerRuns() || !ball.isFairDelivery();
    const int runs = ball.runs;

    ball = applied(ball);
    ball.undo(previous);

    EXPECT_EQ(ball.runs, runsCount ? runs : 0);
    EXPECT_EQ(ball.ballNo, previous.ballNo);
    EXPECT_FALSE(ball.isFallOfWicket);
    EXPECT_EQ(ball.score, previous.score);
    EXPECT_EQ(ball.striker, previous.striker);
    EXPECT_EQ(ball.nonStriker, previous.nonStriker);
    EXPECT_EQ(ball.bowler, previous.bowler);
}

TEST(Delivery, UndoRestoresEverythingWhateverTheBall)
{
    const platform::FixedClock clock(QDateTime::fromSecsSinceEpoch(1'000'000));
    // The starting point is itself a delivery that has been processed five times, each result
    // feeding the next.
    Transaction previous = entered(2);
    for (int ball = 0; ball < 5; ++ball)
        previous = applied(previous);

    // Covers 9 x 30 x 16 = 4320 balls. The dismissal counter holds the kind in its half and the
    // batsman in its remainder: 9 gives kind 4 for the second of the two. The variant holds the
    // runs, 0 to 7, and whether there is a penalty: 13 gives 6 runs with one.
    for (const char* extras : {"", "WD", "NB", "B", "LB", "WD B", "WD LB", "NB B", "NB LB"}) {
        for (int dismissal = 0; dismissal < 30; ++dismissal) {
            for (int variant = 0; variant < 16; ++variant) {
                SCOPED_TRACE(testing::Message() << extras << ' ' << dismissal << ' ' << variant);
                Transaction ball = clone(previous);
                ball.extras = entered(0, extras).extras;
                ball.runs = variant / 2;
                ball.shotType = ball.runs == 6 ? RunType::RUNTYPE_SIXES : RunType::RUNTYPE_OTHERS;
                // An even variant gives id 0, which makes the 5 runs count for nothing.
                ball.penalty = {.id = variant % 2 * OrbelConstants::EXTRA_PENALTY_ID, .penalty = 5};
                ball.batsmen().at(dismissal % 2)->editPlayerInfo(1, [&](PlayerInfo& figures) {
                    figures.out = Out::withId(dismissal / 2);
                });
                expectUndoRestores(previous, ball);
            }
        }
    }
}

TEST(Overs, TheSixthBallReadsPointSixForTheTeamAndAWholeOverForTheBowler)
{
    Transaction ball = entered(0);
    // Five balls of the third over have been bowled, so the next one is the sixth.
    ball.score.overs = 2.5;
    ball.editBowlerInfo([](PlayerInfo& figures) { figures.oversBowled = 2.5; });
    ball = applied(ball);
    EXPECT_EQ(ball.score.overs, 2.6);
    EXPECT_EQ(ball.bowlerInfo().oversBowled, 3);

    // The team's figure stays at 2.6 until the over is closed. Closing it gives 3 and changes the
    // strike, although no run was scored.
    ball.isOverEnd = true;
    ball.processOverEnd();
    EXPECT_EQ(Util::toText(ball.score.overs), "3");
    EXPECT_EQ(ball.striker.id, 2);
}

TEST(Overs, SurviveBeingWrittenAsText)
{
    for (int tenths = 0; tenths < 3000; ++tenths) {
        // Each number must survive the trip through text: 453 becomes 45.3 and has to come back as
        // 45 and 3. A rounding slip in the fraction would lose a ball.
        const double overs = Util::toText(Util::overNumber(tenths / 10, tenths % 10)).toDouble();
        ASSERT_EQ(Util::getWhole(overs) * 10 + Util::getFraction(overs), tenths);
    }
    // The sign stays with the whole part; the fraction comes back positive.
    EXPECT_EQ(Util::getWhole(-45.3), -45);
    EXPECT_EQ(Util::getFraction(-45.3), 3);
}

TEST(Rates, HaveTwoDecimalsAndAreZeroBeforeTheFirstBall)
{
    // 7.3 overs are 7 x 6 + 3 = 45 balls, so 45 runs make 6 an over. In the same way 13.2 overs
    // are 80 balls, and 131 x 6 / 80 has to be rounded up.
    EXPECT_EQ((Score{.runs = 45, .overs = 7.3}).runRate(), 6);
    EXPECT_EQ((Score{.runs = 131, .overs = 13.2}).runRate(), 9.83); // 9.825 exactly
    // With no overs bowled the rate is 0 and not a division by zero.
    EXPECT_EQ(Score{.runs = 5}.runRate(), 0);

    const PlayerInfo figures{
        .totalRuns = 7, .ballsFaced = 3, .totalRunsGiven = 10, .ballsBowled = 9, .wickets = 2};
    // 7 runs from 3 balls are 233.33 per hundred. Below, 10 runs from 9 balls are 6.67 an over,
    // and 9 balls for 2 wickets are 4.5 each.
    EXPECT_EQ(figures.battingStrikeRate(), 233.33);
    EXPECT_EQ(figures.econ(), 6.67);
    EXPECT_EQ(figures.bowlingAvg(), 1.11);
    EXPECT_EQ(figures.bowlingStrikeRate(), 4.5);
    EXPECT_EQ(PlayerInfo().econ(), 0);
}

} // namespace
} // namespace delivery
