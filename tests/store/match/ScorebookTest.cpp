/*
 * Reads one small match back through the ball, batting and bowling DAOs and checks the figures
 * they derive from it. The constructor stores balls 1 to 7 in innings 1 and ball 8 in innings 3,
 * then repeats the first seven under the next match number. Tests add batting and bowling rows
 * with bat() and bowled(), which return them with their new ids. Many expected strings are lists
 * of ids, so adding or reordering a ball shifts results across the suite. Innings 2 has no balls
 * and shows what an empty innings gives.
 */
#include "delivery/Out.h"
#include "delivery/Player.h"
#include "delivery/Transaction.h"
#include "store/DatabaseError.h"
#include "store/DbTransaction.h"
#include "store/QueryTest.h"
#include "store/match/BallByBall.h"
#include "store/match/MatchBatting.h"
#include "store/match/MatchBowling.h"
#include "store/match/MatchFixture.h"

namespace store {
namespace {

using delivery::Out;

constexpr int match = 7, home = 21, away = 22;
constexpr int ann = 31, bea = 32, cat = 33, yve = 41, zoe = 42;
constexpr int wide = 1, noBall = 2, byes = 3;

/// The stored balls and figures of a match. Another match holds the same balls, to be ignored.
class Scorebook : public QueryTest {
protected:
    Scorebook()
    {
        // Overs are texts of completed overs and balls: "0" and "4" are wides bowled before the
        // first ball of their over counts, and "3.1" occurs twice because the no-ball does not
        // move the count on. The runs conceded are 3 + 4 + 0 + 3 + 4 + 1 + 1 = 16, with wickets on
        // balls 3 and 7.
        const QList<BallByBall> innings{
            {.overNo = "0",
             .strikerBatsmanID = ann,
             .bowlerID = zoe,
             .runsConceded = 3,
             .extraType1 = wide,
             .extraType1Runs = 3},
            {.overNo = "0.1",
             .strikerBatsmanID = ann,
             .strikerBatsmanScore = 4,
             .bowlerID = zoe,
             .shotPositionXAxis = 10,
             .shotPositionYAxis = 20.5,
             .runsConceded = 4,
             .sectorNo = 2,
             .chancePlayer = ann},
            {.overNo = "3.1", .strikerBatsmanID = ann, .bowlerID = yve, .isFOW = true},
            {.overNo = "3.1",
             .strikerBatsmanID = bea,
             .bowlerID = yve,
             .runsConceded = 3,
             .extraType1 = noBall,
             .extraType1Runs = 1,
             .extraType2 = byes,
             .extraType2Runs = 2},
            {.overNo = "3.6",
             .strikerBatsmanID = bea,
             .strikerBatsmanScore = 4,
             .bowlerID = yve,
             .runsConceded = 4,
             .sectorNo = 2},
            {.overNo = "4",
             .strikerBatsmanID = bea,
             .bowlerID = zoe,
             .runsConceded = 1,
             .extraType1 = wide,
             .extraType1Runs = 1},
            {.overNo = "30.2",
             .strikerBatsmanID = bea,
             .strikerBatsmanScore = 1,
             .bowlerID = zoe,
             .runsConceded = 1,
             .isFOW = true,
             .sectorNo = 5},
        };
        for (const BallByBall& ball : innings)
            bowl(ball, 1);
        // Ball 8 has the over, batsman and bowler of ball 2 but belongs to innings 3, so it
        // exposes a query that forgets the innings.
        bowl({.overNo = "0.1",
              .strikerBatsmanID = ann,
              .strikerBatsmanScore = 6,
              .bowlerID = zoe,
              .runsConceded = 6,
              .sectorNo = 2},
             3);
        for (const BallByBall& ball : innings)
            bowl(ball, 1, match + 1);
    }

    /// Whoever is not on strike is Bea, or Cat when Bea is.
    void bowl(BallByBall ball, int innings, int matchId = match) const
    {
        ball.matchId = matchId;
        ball.innings = innings;
        ball.teamId = home;
        ball.teamAgainstId = away;
        ball.nonStrikerBatsmanID = ball.strikerBatsmanID == bea ? cat : bea;
        database.query(ballByBallTable().insertStatement(), ballByBallTable().values(ball));
    }

    MatchBatting bat(MatchBatting row, int innings = 1)
    {
        row.matchId = match;
        row.teamId = home;
        row.innings = innings;
        return batting.create(row);
    }

    MatchBowling bowled(MatchBowling row, int innings = 1)
    {
        row.matchId = match;
        row.bowlingTeamID = away;
        row.innings = innings;
        return bowling.create(row);
    }

    template <typename Record>
    static QString ids(const QList<Record>& records)
    {
        return each(records, &Record::id);
    }

    BallByBallDao balls;
    MatchBattingDao batting;
    MatchBowlingDao bowling;
};

TEST_F(Scorebook, PutsEachBallInItsOver)
{
    // Over -1 gives the same balls as over 0. Over 4 holds just the wide stored as "4", and over
    // 2, in which nothing was bowled, is empty.
    for (const auto& [over, expected] :
         {std::pair{-1, "1, 2"}, {0, "1, 2"}, {2, ""}, {3, "3, 4, 5"}, {4, "6"}, {30, "7"}})
        EXPECT_EQ(ids(balls.getBallByBallOver(match, home, 1, over)), expected) << over;
    EXPECT_EQ(ids(balls.getBallByBallOver(match, away, 1, 3)), "");
    // Takes the bowling side and no innings, so ball 8 of innings 3 joins the first over.
    EXPECT_EQ(ids(balls.getOverDetails(match, away, 0)), "1, 2, 8");
    EXPECT_EQ(ids(balls.getBallByBallBetweenOvers(match, 1, 3.1, 3.1)), "3, 4");
    // Both ends are inclusive and compared as numbers. As text, "4" would sort after "30.2" and
    // ball 6 would be missing.
    EXPECT_EQ(ids(balls.getBallByBallBetweenOvers(match, 1, 3.6, 30.2)), "5, 6, 7");
    EXPECT_EQ(balls.getBallByBallAfterOver(match, 1, 3.6).overNo, "4");
    EXPECT_EQ(balls.getBallByBallAfterOver(match, 1, 30.2), BallByBall());
}

TEST_F(Scorebook, ReadsAnOverWithNoMoreWorkLateInAnInnings)
{
    // Measures one read in steps of SQLite's virtual machine. The sqlite_stmt table lists prepared
    // statements with their running step counts, so the cost is the difference between the sums
    // before and after the read.
    const auto steps = [this] {
        const auto soFar = [this] {
            return balls
                .getValue("SELECT SUM(nstep) FROM sqlite_stmt WHERE sql LIKE 'SELECT ball.%'")
                .toInt();
        };
        const int before = soFar();
        EXPECT_EQ(balls.getBallByBallOver(match, home, 1, 3).size(), 3);
        return soFar() - before;
    };
    const int early = steps();
    // Zero would mean that the pattern matched no statement, and the comparison at the end would
    // then hold without proving anything.
    ASSERT_GT(early, 0);

    // Adds 169 balls, overs 31 to 199, after the over being read. A scan of the whole innings
    // would now take more steps, while a search that goes straight to the over takes the same
    // number.
    DbTransaction longInnings;
    for (int over = 31; over < 200; ++over)
        bowl({.overNo = QString::number(over)}, 1);
    longInnings.commit();
    EXPECT_EQ(steps(), early);
}

TEST_F(Scorebook, NamesBothExtrasOfABall)
{
    const QList<BallByBall> over = balls.getBallByBallOver(match, home, 1, 3);
    EXPECT_EQ(each(over, &BallByBall::extraType1Name), ", NB, ");
    EXPECT_EQ(each(over, &BallByBall::extraType1Penalty), "0, 1, 0");
    EXPECT_EQ(each(over, &BallByBall::extraType2Name), ", B, ");
}

TEST_F(Scorebook, SelectsBallsByPlayerSideAndInnings)
{
    EXPECT_EQ(ids(balls.getballByBallDetail(match, home, away, ann, zoe)), "1, 2, 8");
    EXPECT_EQ(ids(balls.getballByBallDetails(match, 3)), "8");
    EXPECT_EQ(ids(balls.getballByBallDetailPlyDetails(match, home, bea)), "4, 5, 6, 7");
    EXPECT_EQ(ids(balls.getBowlerdetails(match, away, yve)), "3, 4, 5");
    EXPECT_EQ(balls.getballByBallTeamDetail(match, home).size(), 8);
    EXPECT_EQ(balls.getballByBallTeamAgainstDetail(match, away).size(), 8);
    EXPECT_EQ(balls.getLastBallByBall(match, 1).id, 7);
    EXPECT_EQ(balls.getLastBallByBall(match, 2).id, 0);
    // No match is given, so both matches count: 4 + 6 in this one and 4 in the other make 14.
    EXPECT_EQ(each(balls.getballByBallByStrDetails(ann), &BallByBall::strikerBatsmanScore), "14");

    EXPECT_EQ(balls.getTotalScore(match, 1), (TotalScore{16, 2}));
    EXPECT_EQ(balls.getTotalScore(match, 3), (TotalScore{6, 0}));
    EXPECT_EQ(balls.getTotalScore(match, 2), TotalScore());

    EXPECT_TRUE(balls.getBatsmanExist(match, home, ann, 1));
    // Cat does not face a ball but counts as batting through standing at the other end for balls 4
    // to 7. In innings 3 that end is Bea's.
    EXPECT_TRUE(balls.getBatsmanExist(match, home, cat, 1));
    EXPECT_FALSE(balls.getBatsmanExist(match, home, cat, 3));
    EXPECT_FALSE(balls.getBatsmanExist(match, away, cat, 1));
}

TEST_F(Scorebook, NamesWhoeverWasOutAtEachFallOfAWicket)
{
    // Balls 3 and 7 are marked as wickets, but without a batting row that says who was out on them
    // there is nothing to report.
    EXPECT_TRUE(balls.getFOWDetails(match, 1).isEmpty());

    // Cat is run out backing up, whereupon Bea, the striker, retires.
    bat({.batsmanID = bea,
         .BatsmanName = "Bea",
         .dismissal = Out::OUT_RETIRED_HURT,
         .dismissedOnBallID = 7});
    bat({.batsmanID = cat,
         .BatsmanName = "Cat",
         .dismissal = Out::OUT_RO,
         .dismissedOnBallID = 7,
         .wicketNumber = 2});
    bat({.batsmanID = ann,
         .BatsmanName = "Ann",
         .dismissal = Out::OUT_BOWLED,
         .dismissedOnBallID = 3,
         .wicketNumber = 1});
    bat({.batsmanID = ann, .BatsmanName = "Ann", .wicketNumber = 9}, 3);

    const QList<BallByBall> falls = balls.getFOWDetails(match, 1);
    // Names come from the batting row whose dismissedOnBallID is the ball, not from the striker:
    // Bea faced ball 7, but Cat is named. Bea's retirement on that ball is not listed as a wicket.
    // Cat's row was stored before Ann's, yet the falls come in wicket order.
    EXPECT_EQ(each(falls, &BallByBall::strikerBatsmanName), "Ann, Cat");
    EXPECT_EQ(each(falls, &BallByBall::wicketNumber), "1, 2");
    EXPECT_EQ(each(falls, &BallByBall::overNo), "3.1, 30.2");
}

TEST_F(Scorebook, SwapsABatsmanInOneInningsOnly)
{
    bat({.batsmanID = ann, .BatsmanName = "Ann", .battingOrderNo = 1});
    bat({.batsmanID = ann, .BatsmanName = "Ann", .battingOrderNo = 1}, 3);
    delivery::Transaction current;
    current.matchId = match;
    current.battingTeam = home;
    current.innings = 1;
    delivery::Player dot;
    dot.id = 34;
    dot.name = "Dot";
    delivery::PlayerInfo figures;
    figures.innings = 1;
    // The new batting position is taken from the player's figures for the innings being swapped,
    // which is why the row ends with order 4 and not with Ann's 1.
    figures.orderNo = 4;
    dot.addPlayerInfo(figures);

    balls.updateBatsmen(current, ann, dot);
    batting.updateBatsmen(current, ann, dot);
    const QList<BallByBall> faced = balls.getballByBallDetailPlyDetails(match, home, dot.id);
    EXPECT_EQ(each(faced, &BallByBall::strikerBatsmanName), "Dot, Dot, Dot");
    EXPECT_EQ(each(faced, &BallByBall::chancePlayer), "0, 34, 0");
    EXPECT_TRUE(balls.getBatsmanExist(match + 1, home, ann, 1));
    EXPECT_EQ(each(batting.getBatsmenByInnings(match, home, 0),
                   {"innings", "batsman_id", "batsman_name", "batting_order_no"}),
              "3 31 Ann 1, 1 34 Dot 4");

    // Cat appears at the non-striker's end alone, so this covers the other column that the swap
    // has to rewrite.
    balls.updateBatsmen(current, cat, dot);
    EXPECT_EQ(balls.getLastBallByBall(match, 1).nonstrikerBatsmanName, "Dot");
    EXPECT_FALSE(balls.getBatsmanExist(match, home, cat, 1));
}

TEST_F(Scorebook, KeepsABattingRowForEachBatsmanAndInnings)
{
    bat({.batsmanID = cat, .battingOrderNo = 2});
    bat({.batsmanID = ann, .battingOrderNo = 1, .dismissalType = 1});
    bat({.batsmanID = bea, .battingOrderNo = 2});
    bat({.batsmanID = ann, .battingOrderNo = 3}, 3);

    // Position 1 comes before 2; Cat and Bea share position 2 and follow in id order.
    EXPECT_EQ(ids(batting.getScorecardDetails(match, 1)), "2, 1, 3");
    EXPECT_EQ(ids(batting.getScorecardDetailsByTeam(match, home, 1)), "2, 1, 3");
    EXPECT_EQ(ids(batting.getBattingDetailByPlyId(ann, match, home)), "2, 4");
    // Row 2 drops out because its dismissalType is set. No innings is given, so row 4 of innings 3
    // is listed too.
    EXPECT_EQ(ids(batting.getTwoBatsman(match, home)), "1, 3, 4");
    EXPECT_EQ(each(batting.getBatsmenByInnings(match, home, 3), {"id"}), "4");
    EXPECT_EQ(batting.getBattingDetailByPlyInnings(ann, match, home, 3),
              batting.getmatchBattingDetail(4));

    batting.remove(match, home, ann, 3);
    EXPECT_EQ(batting.getBattingDetailByPlyInnings(ann, match, home, 3).id, 0);
    EXPECT_EQ(ids(batting.getmatchBattingDetails()), "1, 2, 3");
}

TEST_F(Scorebook, CorrectsFiguresAndLeavesTheDismissal)
{
    MatchBatting out = bat({.batsmanID = ann,
                            .runsScored = 4,
                            .dismissalType = 2,
                            .dismissal = "C",
                            .bowlerID = zoe,
                            .bowlerName = "Zoe",
                            .fielderID = yve,
                            .fielderName = "Yve",
                            .dismissedOnOver = 3.1,
                            .dismissedOnBallID = 3,
                            .wicketNumber = 1,
                            .batsmanInTime = earlier,
                            .batsmanOutTime = later,
                            .duration = "12",
                            .lastUpdate = later});
    // The dismissal fields, the in and out times and the duration are left at their defaults. If
    // the update wrote them, the catch and wicket 1 would be wiped from the stored row.
    MatchBatting corrected{.id = out.id,
                           .matchId = match,
                           .teamId = home,
                           .batsmanID = ann,
                           .runsScored = 6,
                           .teamScore = 9,
                           .sixes = 1,
                           .innings = 1,
                           .lastUpdate = later};
    batting.updateExcludeDissmissal(corrected);

    out.runsScored = 6;
    out.teamScore = 9;
    out.sixes = 1;
    EXPECT_EQ(batting.getmatchBattingDetail(out.id), out);
    const QVariantMap line = batting.getBatsmenByInnings(match, home, 1).value(0);
    EXPECT_EQ(line.value("batsman_in_time"), QVariant(earlier));
    EXPECT_EQ(line.value("batsman_out_time"), QVariant(later));
}

TEST(BattingStatus, ReadsAsOnAScorecard)
{
    // Bowler and fielder are both set for each wording, so a text that omits one of them, such as
    // " run out Yve", shows that the kind of dismissal decides who is named. An empty dismissal
    // reads as not out.
    const std::pair<const char*, const char*> wordings[] = {
        {"C", " c Yve b Zoe"},
        {"B", " b Zoe"},
        {"LBW", " lbw b Zoe"},
        {"ST", " st Yve b Zoe"},
        {"C&B", " c & b Zoe"},
        {"Hit Wicket", " ht wkt b Zoe"},
        {"RO", " run out Yve"},
        {"Handled The Ball", " handled the ball "},
        {"Hit The Ball Twice", " hit the ball twice "},
        {"Obstruct Field", " obstructing the field "},
        {"Timed Out", " timed out "},
        {"Retired Out", " Retd out "},
        {"Retired Not Out", " retd notout "},
        {"Retired Hurt", " retd hurt "},
        {"Not Out", " not out "},
        {"", " not out "},
    };
    for (const auto& [dismissal, expected] : wordings) {
        const MatchBatting row{.dismissal = dismissal, .bowlerName = "Zoe", .fielderName = "Yve"};
        EXPECT_EQ(row.status(), expected);
    }
}

TEST_F(Scorebook, BreaksDownTheRunsOffTheBat)
{
    const QStringList runs{"RunTypes", "RunTypeCount", "RunTypeScore"};
    // The columns are runs, number of balls and their total. Wides are left out but the no-ball
    // counts: the zeros are balls 3 and 4, the single is ball 7, and the fours are balls 2 and 5,
    // hence "4 2 8".
    EXPECT_EQ(each(batting.getRunsTypeByInnings(match, home, 1), runs), "0 2 0, 1 1 1, 4 2 8");
    EXPECT_EQ(each(batting.getRunsTypeByInnings(match, home, 0), runs),
              "0 2 0, 1 1 1, 4 2 8, 6 1 6");
    EXPECT_EQ(each(batting.getRunsTypeByStriker(match, home, 1, ann), runs), "0 1 0, 4 1 4");
    // Batsman 0 stands for whoever faced the bowler.
    EXPECT_EQ(each(batting.getRunsTypeByBowler(match, home, 1, 0, zoe), runs), "1 1 1, 4 1 4");
    EXPECT_EQ(each(batting.getRunsTypeByBowler(match, home, 1, bea, zoe), runs), "1 1 1");

    const QStringList shots{"RunTypes", "xaxis", "yaxis"};
    EXPECT_EQ(each(batting.getShotPositionByInnings(match, home, 0), {"RunTypes"}),
              "0, 0, 1, 4, 4, 6");
    EXPECT_EQ(each(batting.getShotPositionByStriker(match, home, 1, ann), shots),
              "0 0 0, 4 10 20.5");
    EXPECT_EQ(each(batting.getShotPositionByBowler(match, home, 1, 0, zoe), shots),
              "1 0 0, 4 10 20.5");

    const QStringList sectors{"SectorTypes", "RunTypeCount", "RunTypeScore"};
    // Unlike the run types, sectors include the wides: sector 0 has balls 1, 3, 4 and 6. Sector 2
    // adds up balls 2, 5 and 8 as 4 + 4 + 6 = 14.
    EXPECT_EQ(each(batting.getSectorByInnings(match, home, 0), sectors), "0 4 0, 2 3 14, 5 1 1");
    EXPECT_EQ(each(batting.getSectorByStriker(match, home, 1, ann), sectors), "0 2 0, 2 1 4");
    EXPECT_EQ(each(batting.getSectorByBowler(match, home, 1, bea, zoe), sectors), "0 1 0, 5 1 1");
}

TEST_F(Scorebook, KeepsABowlingRowForEachBowlerAndInnings)
{
    const MatchBowling first = bowled({.bowlerID = zoe, .oversBowled = 0.1, .lastUpdate = later});
    bowled({.bowlerID = yve, .wides = 1, .lastUpdate = earlier});
    bowled({.bowlerID = zoe, .oversBowled = 2}, 3);

    // Yve has a wide but no overs bowled, and this scorecard leaves her out; the one by side keeps
    // her.
    EXPECT_EQ(ids(bowling.getSCBowlingDetails(match, 1)), "1");
    EXPECT_EQ(ids(bowling.getScorecardDetailsByTeam(match, away, 1)), "1, 2");
    EXPECT_EQ(ids(bowling.getBowlingDetailByPlyId(match, away, zoe)), "1, 3");
    EXPECT_EQ(ids(bowling.getmatchBowlingDetails()), "3, 2, 1");
    EXPECT_EQ(bowling.getBowlerDetails(zoe, match, away), first);
    EXPECT_EQ(each(bowling.getBowlerByInnings(match, away, 0), {"id"}), "1, 2, 3");
    EXPECT_EQ(each(bowling.getBowlerByInnings(match, away, 3), {"id"}), "3");
    EXPECT_EQ(bowling.getBowlingDetailByPlyInnings(match, away, zoe, 3).id, 3);

    bowling.remove(match, away, zoe, 3);
    EXPECT_EQ(bowling.getBowlingDetailByPlyInnings(match, away, zoe, 3).id, 0);
    EXPECT_EQ(bowling.getmatchBowlingDetail(first.id), first);
}

TEST_F(Scorebook, ReportsAFailedUpdateOfABowlingRow)
{
    MatchBowling row = bowled({.bowlerID = zoe});
    // Makes SQLite refuse writes on this connection, so it has to follow the insert above. The
    // failure of the save must then surface as an exception.
    database.query("PRAGMA query_only = ON");
    EXPECT_THROW(bowling.saveOrUpdate(row), DatabaseError);
}

TEST_F(Scorebook, TotalsSpellsByOversCountedFromOne)
{
    // Overs count from 1 here: "0" and "0.1" are over 1, "4" is over 5 and "30.2" is over 31.
    // getBowlerSpell names over 1 once for its two balls.
    EXPECT_EQ(each(bowling.getBowlerSpellByInnings(match, zoe, 1), {"id", "over"}),
              "1 1, 2 1, 6 5, 7 31");
    EXPECT_EQ(each(bowling.getBowlerSpell(match, zoe, 1), {"over"}), "1, 5, 31");
    // Over 4 consists of balls 3, 4 and 5: 0 + 3 + 4 = 7.
    EXPECT_EQ(each(bowling.getToatlRunsBySpell(match, 1, 4), {"totalRuns"}), "7");
    EXPECT_EQ(each(bowling.getToatlRunsBySpell(match, 1, 2), {"totalRuns"}), "");
    EXPECT_EQ(each(bowling.getToatlWktsBySpell(match, 1, 4), {"wkts"}), "1");
    // These are the runs from wides, not their number: one wide worth 3.
    EXPECT_EQ(each(bowling.getToatlWidesBySpell(match, 1, 1), {"wides"}), "3");
    EXPECT_EQ(each(bowling.getToatlNBBySpell(match, 1, 4), {"nb"}), "1");
}

TEST_F(Scorebook, SumsUpEachInningsByItsBestFour)
{
    // The figures double as player ids and are stored out of order, so the best four have to be
    // sorted out; 1 and 0 fall off the end.
    for (const int figure : {2, 5, 0, 1, 4, 3}) {
        bat({.batsmanID = figure, .runsScored = figure, .ballfaced = 9});
        bowled({.bowlerID = figure, .ballsBowled = 6, .wickets = figure});
    }
    bat({.batsmanID = ann, .ballfaced = 1}, 3);
    bowled({.bowlerID = zoe, .wickets = 1}, 3);

    // The entries are innings 1 and 3, since innings 2 has no balls. No fixture row is stored in
    // this test, so the summary does not depend on one.
    const QList<MatchSummary> summary = MatchFixtureManager().getMatchSummary(match);
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary[0].ballByBall.wicketNumber, 2);
    EXPECT_EQ(each(summary[0].matchBattings, &MatchBatting::runsScored), "5, 4, 3, 2");
    EXPECT_EQ(each(summary[0].matchBowlings, &MatchBowling::wickets), "5, 4, 3, 2");
    EXPECT_EQ(summary[1].ballByBall.innings, 3);
    // Ann's one ball without a run and Zoe's wicket with no balls bowled do not earn a place.
    EXPECT_TRUE(summary[1].matchBattings.isEmpty());
    EXPECT_TRUE(summary[1].matchBowlings.isEmpty());
}

} // namespace
} // namespace store
