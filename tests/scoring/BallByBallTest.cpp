/*
 * Scores matches through play() and the commands of hands, then compares the outcome with short
 * texts. nextBall() gives runs and wickets, overs, the striker with a star, the other batsman and
 * the bowler; the cards and column() give figures and stored rows. Many tests call hands.reopen()
 * to rebuild the state from the file, which shows that a result does not rest on memory alone.
 * Tests of refusals spoil the state in the model, send the command, and put the state back before
 * the next case.
 */
#include "scoring/MatchTest.h"

#include "replay/StoreMatch.h"
#include "scoring/engine/TransactionFactory.h"
#include "support/Files.h"
#include "support/Rescues.h"

#include <QRegularExpression>

#include <limits>

namespace scoring {
namespace {

using BallByBall = MatchTest;

// The total is 1+4+1+0+0+2+6 = 14. The wide takes up no ball of the over, so it is the 6 that
// closes it: the list of balls empties, a1 faces from the other end and b10 bowls.
TEST_F(BallByBall, AnOverFillsTheCardsAndBringsOnTheOtherEnd)
{
    play("1 4 WD W 0 2");
    EXPECT_THAT(liveState().arrBalls, ElementsAre("1", "4", "WD", "W", "0", "2"));
    play("6");

    EXPECT_EQ(nextBall(), "14/1 1 a1* a3 b10");
    EXPECT_THAT(liveState().arrBalls, IsEmpty());
    EXPECT_THAT(battingCard(), ElementsAre("a1 1(1) not out", "a2 4(2) b b11", "a3 8(3) not out"));
    EXPECT_THAT(bowlingCard(), ElementsAre("b11 1-0-14-1"));
}

TEST_F(BallByBall, EachKindOfBallHasItsLabel)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NB", "NB"},     {"4NB", "4NB"},     {"2WD", "2WD"},   {"2WD+BY", "2WD"},
        {"3BY", "3B"},    {"1LB", "LB"},      {"NB+BY", "BNB"}, {"2NB+BY", "2BNb"},
        {"NB+LB", "LbN"}, {"2NB+LB", "2LbN"}, {"1RO:b1", "1W"}, {"WD+ST:b2", "WDW"},
    };
    // Only 3BY, 1LB and 1RO:b1 count towards the over, so it stays open and the list of balls
    // always has a last entry.
    for (const auto& [ball, label] : cases) {
        play(ball);
        EXPECT_EQ(liveState().arrBalls.last(), label);
    }
    // Runs taken on a wide or as byes off a no-ball go to that wide or no-ball: the wides are
    // 3+3+1 = 7 and the no-balls 1+1+1+3+1+3 = 10. The 4 of 4NB belongs to the batsman, and only
    // 3BY adds to the byes.
    const InningsExtras extras = liveState().extrasOf(1);
    EXPECT_EQ((QList{extras.wides(), extras.noBalls(), extras.byes(), extras.legByes()}),
              (QList{7, 10, 3, 1}));
}

TEST_F(BallByBall, OnlyAnOverWithoutAnyRunIsAMaiden)
{
    // The leg bye is not charged to b10, whose runs stay 0, yet it costs him the maiden. The
    // wicket does not cost b11 his.
    play("0 0 P 0 0 W  0 0 0 1LB 0 0");
    EXPECT_THAT(bowlingCard(), ElementsAre("b10 1-0-0-0", "b11 1-1-0-1"));
}

TEST_F(BallByBall, AnOverCanBeLengthenedOrCutShort)
{
    hands.endOver(); // it has no ball
    play("0 0 0 0 0 0");
    hands.endOver(); // it is closed
    // Reopening the over undoes the change of ends, so a1 faces b11 again, and it takes back the
    // maiden until the over is closed anew.
    hands.addBall();
    EXPECT_EQ(nextBall(), "0/0 0.6 a1* a2 b11");
    EXPECT_THAT(bowlingCard(), ElementsAre("b11 1-0-0-0"));

    // The first ball is the seventh of b11's over, which makes his figures 1.1. The other three
    // are b10's, and closing his over after them gives him a maiden from 0.3.
    play("0  0 0 0");
    hands.endOver();
    EXPECT_EQ(nextBall(), "0/0 2 a1* a2 b11");
    EXPECT_THAT(bowlingCard(), ElementsAre("b10 0.3-1-0-0", "b11 1.1-1-0-0"));

    // The ball goes together with the end of the over that was marked on it, so b10 is back in an
    // open over without a maiden.
    hands.undo();
    EXPECT_EQ(nextBall(), "0/0 1.2 a2* a1 b10");
    EXPECT_THAT(bowlingCard(), ElementsAre("b10 0.2-0-0-0", "b11 1.1-1-0-0"));
}

TEST_F(BallByBall, LengtheningOrCuttingShortAnOverChangesOnlyItsMarkAndMaiden)
{
    // What comes first; the next ball once the over is cut short, and once it is lengthened again.
    const std::tuple<const char*, const char*, const char*, std::function<void()>> cases[] = {
        {"a retirement", "0/1 1 a4* a3 b10", "0/1 0.3 a4* a2 b11",
         [this] {
             hands.retire({"Retired Hurt", End::NonStriker});
         }},
        {"an undo", "0/1 1 a2* a3 b10", "0/1 0.3 a3* a2 b11",
         [this] {
             play("4");
             hands.undo();
         }},
        {"a change of batsman", "0/1 1 a2* a7 b10", "0/1 0.3 a7* a2 b11",
         [this] {
             hands.batsmen({"a7", "a2"});
         }},
    };
    // Each row is text of names and values, from which the two columns that may change are cut.
    // Whatever else differs afterwards makes the comparison fail.
    const auto allButTheMarks = [] {
        static const QRegularExpression mark(QStringLiteral("(is_over_end|maidens)=\\S* "));
        QStringList stored = everythingStored();
        stored.replaceInStrings(mark, {});
        return stored;
    };
    // In the retirement case a4 replaces a2 at the far end, and cutting the over short then brings
    // a4 on strike. When lengthening, the over is already closed and a3 is at the far end, so a4
    // replaces a3 and faces once the ends change back.
    for (const auto& [first, cutShort, lengthened, act] : cases) {
        for (const bool lengthening : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (lengthening ? "ADDBALL" : "OVEREND") << " after " << first);
            // A fresh match for each round keeps the marks of one round out of the next.
            start(limitedOvers);
            play("0 0 W");
            if (lengthening)
                hands.endOver();
            act();
            const QStringList before = allButTheMarks();

            lengthening ? hands.addBall() : hands.endOver();

            EXPECT_EQ(nextBall(), lengthening ? lengthened : cutShort);
            EXPECT_THAT(bowlingCard(),
                        ElementsAre(lengthening ? "b11 0.3-0-0-1" : "b11 0.3-1-0-1"));
            EXPECT_EQ(allButTheMarks(), before);
        }
    }
}

TEST_F(BallByBall, AnOverstepGivesOneFreeHitInLimitedOversAlone)
{
    // The catch off the free hit is not out but does count as a ball, hence 0/0.1 for the wickets
    // and overs. The two no-balls and the wide give the 3 runs.
    play("NB! C:b1 NB! WD");
    EXPECT_EQ(nextBall(), "3/0 0.1 a1* a2 b11");
    EXPECT_FALSE(next().isFreeHitBall) << "it is not carried over a wide";
    hands.undo();
    EXPECT_TRUE(next().isFreeHitBall);
    hands.reopen();
    EXPECT_TRUE(next().isFreeHitBall);

    // Without free hits the same catch is a wicket, and a3 comes in.
    start(multiDay);
    play("NB! C:b1");
    EXPECT_EQ(nextBall(), "1/1 0.1 a3* a2 b11");
}

TEST_F(BallByBall, UndoLeavesNoTraceOfThoseWhoPlayedOnlyThatBall)
{
    play("0 0 0 0 0 W");
    // Taken before a7 and b4 are chosen, so rows that exist only because they took part in the
    // next ball would show up as a difference.
    const QStringList before = everythingStored();
    hands.batsmen({"a2", "a7"});
    hands.bowler("b4");
    hands.strike("a7");
    play("3NB+BY+P");

    hands.undo();

    EXPECT_EQ(everythingStored(), before);
    // The choices made by hand outlive the undo, so the ball can be entered again with the same
    // players.
    EXPECT_EQ(nextBall(), "0/1 1 a7* a2 b4");
    EXPECT_TRUE(next().isStrikerChange);
}

TEST_F(BallByBall, APenaltyWithoutABallCountsAtOnceAndAlways)
{
    play("1 1");
    hands.penalty("A");
    hands.penalty("B");
    EXPECT_EQ(liveState().penaltyTeam, 0);
    // Undo takes back the second single, not a penalty: 1 run and 5 penalty runs leave 6.
    hands.undo();
    hands.reopen();
    EXPECT_EQ(nextBall(), "6/0 0.1 a2* a1 b11");

    play("W");
    hands.endInnings();
    // B's penalty was given while A batted, so B starts its innings on 5.
    EXPECT_EQ(nextBall(), "5/0 0 b1* b2 a11");
    // A gets these 5 although its innings is over: 1+5+5 = 11. In the rows it is the last ball of
    // that innings whose total carries the penalties, while the first stays at 1.
    hands.penalty("A");
    EXPECT_EQ(liveState().arrInnings.first().currentTransaction.score.runs, 11);
    EXPECT_EQ(liveState().totalPenalties1, 10);
    EXPECT_EQ(column("total_score FROM ballbyballdetail"), "1 11");
}

TEST_F(BallByBall, LimitedOversGoBackAndForthBetweenTwoInnings)
{
    store::MatchTarget target{.matchId = next().matchId, .target = 99};
    store::MatchTargetManager().create(target);
    play("1");
    expectRefusal("no follow-on", [this] { hands.followOn(); });
    hands.endInnings();
    EXPECT_EQ(liveState().matchTarget.target, 99);
    EXPECT_EQ(liveState().batsman.first().name, "b1");
    EXPECT_EQ(liveState().currBattingPlayers.first().name, "b1");
    EXPECT_EQ(liveState().currBowlingPlayers.first().name, "a1");
    play("4");

    // Ending the second innings goes back to the first, which resumes at 1 run after one ball
    // instead of starting a third.
    hands.endInnings();
    EXPECT_EQ(nextBall(), "1/0 0.1 a2* a1 b11");
    EXPECT_EQ(liveState().currBattingPlayers.first().name, "a1");
    EXPECT_EQ(liveState().currBowlingPlayers.first().name, "b1");
    play("2");
    hands.reopen();
    EXPECT_EQ(nextBall(), "3/0 0.2 a2* a1 b11");
    EXPECT_EQ(liveState().arrInnings.size(), 2);
}

TEST_F(BallByBall, MultiDayInningsFollowEachOther)
{
    start(multiDay);
    play("4");
    hands.endInnings();
    hands.batsmen({"b5", "b2"});
    play("1");
    // B bats again straight away, in innings 3, with the pair that opened innings 2.
    hands.followOn();
    EXPECT_EQ(nextBall(), "0/0 0 b5* b2 a11") << "they open as they did last time";

    // Correcting a ball of an earlier innings must not move play back into that innings.
    hands.correct({.innings = 2, .ball = 1, .runs = 2});
    EXPECT_EQ(next().innings, 3);
    hands.reopen();
    EXPECT_EQ(nextBall(), "0/0 0 b5* b2 a11") << "an innings is stored before its first ball";

    play("WD 0 0 0 0 0 0");
    hands.reopen();
    EXPECT_EQ(liveState().extrasOf(3).wides(), 1);
    hands.send(Command::MODE_CHECK_BOWLERUPDATEREPLACE);
    EXPECT_EQ(liveState().currBowlingPlayers.last().name, "a10");
}

// The stay of a1 lasts 30 whole minutes. The stoppages take 4 of them from the first, which began
// before play, and 15 from the other two, which overlap between minutes 10 and 25 and count once:
// 30-19 = 11. For a2 it is 33-19 = 14, and a3 has 2. In a multi-day match each figure stops one
// ball earlier, giving 0, 11 and 0.
TEST_F(BallByBall, MinutesLoseOnlyTheStoppageThatOverlapsTheStay)
{
    const auto interrupt = [this](int fromMinute, int toMinute) {
        const QDateTime now = platform::now();
        model.update([&](ScoreboardState& state) {
            state.objMatchInterruption = {.start = now.addSecs(60LL * fromMinute),
                                          .end = now.addSecs(60LL * toMinute)};
        });
        hands.send(Command::MODE_EDIT_MATCHINTERRUPTIONS);
    };
    // A multi-day row has the minutes up to the ball before its own.
    for (const auto& [version, minutes] :
         {std::pair{limitedOvers, "11 14 2"}, {multiDay, "0 11 0"}}) {
        SCOPED_TRACE(qPrintable(version));
        start(version);
        play("0");
        interrupt(-90, 4);
        interrupt(10, 20);
        interrupt(15, 25);
        clock.advance(30 * 60 + 59);
        play("W");
        clock.advance(125);
        play("0");
        // Both versions are played in the same file, so the rows are narrowed to the current
        // match.
        const QString match = QString::number(next().matchId);
        EXPECT_EQ(column("duration FROM matchbattingdetails WHERE match_id = " + match), minutes);

        // The removal must reach the file, so the two that remain are counted after reopening.
        hands.send(Command::MODE_DELETE_MATCHINTERRUPTIONS,
                   liveState().matchInterruptions.first().id);
        hands.reopen();
        EXPECT_EQ(liveState().matchInterruptions.size(), 2);
    }
}

TEST_F(BallByBall, AnInterruptionWithoutAStoredIdIsANewOne)
{
    play("0");
    // The reason repeats the id asked for, so the column shows which call wrote a row.
    const auto save = [this](int id) {
        model.update([id](ScoreboardState& state) {
            state.objMatchInterruption = {.id = id, .reason = QString::number(id)};
        });
        hands.send(Command::MODE_EDIT_MATCHINTERRUPTIONS);
    };
    save(0);
    save(-1);
    EXPECT_EQ(column("reason_for_interruption FROM matchinterruptions"), "0 -1");

    // The first interruption was stored under id 1, so this changes that row and adds none. An id
    // above 0 without a row is refused rather than taken as new.
    save(1);
    expectRefusal("not stored", [&] { save(7); });
    EXPECT_EQ(column("reason_for_interruption FROM matchinterruptions"), "1 -1");
}

TEST_F(BallByBall, AMultiDayRowCarriesTheMinutesOfTheBallBefore)
{
    start(multiDay);
    clock.advance(120);
    play("0");
    clock.advance(180);
    play("0");
    // The second ball is bowled after 5 minutes, but both batsmen's rows hold the 2 minutes up to
    // the first. The delivery to come already shows 5.
    EXPECT_EQ(column("duration FROM matchbattingdetails"), "2 2");
    EXPECT_EQ(next().strikerInfo().duration.totalDuration, "5");
    EXPECT_EQ(column("time(last_update) FROM ballbyballdetail"), "10:32:00 10:35:00");
}

TEST_F(BallByBall, ImpossibleBallsAreRefused)
{
    using delivery::Transaction;
    play("0 0 0 0 0 0");
    // Adds a seventh, eighth and ninth ball. The addition after the loop makes room for a tenth,
    // which is refused even when nothing else is wrong with it.
    for (int added = 0; added < 3; ++added) {
        hands.addBall();
        play("0");
    }
    hands.addBall();

    const std::pair<const char*, std::function<void(Transaction&)>> cases[] = {
        {"tenth", [](Transaction&) {}},
        {"negative", [](Transaction& ball) { ball.runs = -1; }},
        {"two different", [](Transaction& ball) { ball.striker = ball.nonStriker; }},
        {"two different", [](Transaction& ball) { ball.bowler = {}; }},
        {"does not play for B", [](Transaction& ball) { ball.fielders = {ball.striker}; }},
        {"does not play for A", [](Transaction& ball) { ball.striker = ball.bowler; }},
        {"not at the crease", [this](Transaction& ball) { ball.striker = player("a9"); }},
        {"wide or a no-ball",
         [](Transaction& ball) {
             ball.extras = {liveState().newExtra<delivery::Wide>(),
                            liveState().newExtra<delivery::NoBall>()};
         }},
    };
    for (const auto& [reason, spoil] : cases) {
        model.updateDelivery(spoil);
        expectRefusal(reason, [this] { hands.send(Command::MODE_TRANSACTION); });
        // Reloading from the file drops the spoilt delivery, so the next case starts from a clean
        // one.
        hands.reopen();
    }
}

TEST_F(BallByBall, WhatNoScreenCanSendIsRefusedAndChangesNothing)
{
    using delivery::Out;
    using delivery::Transaction;
    using Spoil = std::function<void(Transaction&)>;
    play("4 W");

    // Both helpers return functions that run long after the call, so they capture their arguments
    // by copy. References would dangle by then.
    const auto marking = [](const QString& kind, bool striker) -> Spoil {
        return [=](Transaction& ball) {
            (striker ? ball.striker : ball.nonStriker)
                .editPlayerInfo(ball.innings,
                                [&](auto& figures) { figures.out = Out::named(kind); });
        };
    };
    const auto entering = [](int runs, const QString& shot, const QString& extra = {}) -> Spoil {
        return [=](Transaction& ball) {
            ball.runs = runs;
            ball.shotType = shot;
            if (extra == "WD")
                ball.extras = {liveState().newExtra<delivery::Wide>()};
            else if (extra == "LB")
                ball.extras = {liveState().newExtra<delivery::LegByes>()};
        };
    };
    struct Case {
        const char* reason;
        Spoil spoil;
        int correctedBall = 0; ///< 0: the spoilt ball is the next one
    };
    QList<Case> cases{
        {"more than 99", [](Transaction& ball) { ball.runs = 100; }},
        {"more than 99", [](Transaction& ball) { ball.runs = std::numeric_limits<int>::max(); }},
        {"Fours, Sixes or Others", entering(0, "Bogus<x>")},
        {"Fours, Sixes or Others", entering(0, QString(5'000'000, u'x'))},
        {"Fours go with 4", entering(1, "Fours")},
        {"Fours go with 4", entering(6, "Fours")},
        {"Fours go with 4", entering(4, "Fours", "WD")},
        {"and Sixes with 6", entering(6, "Sixes", "LB")},
        {"more than 99", [](Transaction& ball) { ball.runs = 100; }, 1},
        {"Fours go with 4", [](Transaction& ball) { ball.runs = 3; }, 1},
        {"Fours, Sixes or Others", [](Transaction& ball) { ball.shotType = "Bogus<x>"; }, 1},
        // The one who was bowled would go to the other end.
        {"Only the striker", [](Transaction& ball) { ball.striker = ball.nonStriker; }, 2},
    };
    // These dismissals can only befall the one who faces the ball, so each is tried on the
    // non-striker. The retirements in the next loop are refused for either batsman, as they do not
    // belong to a ball.
    for (const QString& kind :
         {Out::OUT_BOWLED, Out::OUT_CAUGHT, Out::OUT_CAUGHT_AND_BOWLED, Out::OUT_LBW, Out::OUT_ST,
          Out::OUT_HIT_WICKET, Out::OUT_HIT_BALL_TWICE})
        cases.append({"Only the striker", marking(kind, false)});
    for (const QString& kind :
         {Out::OUT_RETIRED_OUT, Out::OUT_RETIRED_HURT, Out::OUT_RETIRED_NOT_OUT}) {
        cases.append({"retires between balls", marking(kind, true)});
        cases.append({"retires between balls", marking(kind, false)});
    }

    // A refusal leaves the spoilt entry on the screen, so this copy is put back after each case.
    const ScoreboardState clean = liveState();
    for (const auto& [reason, spoil, correctedBall] : cases) {
        SCOPED_TRACE(reason);
        if (correctedBall == 0) {
            model.updateDelivery(spoil);
        } else {
            // A correction works on the stored ball, read from innings 1 and spoilt in
            // modifyTrans, whereas a new ball is spoilt in the delivery to come.
            Transaction edit = TransactionManager().getTransactionByBallNo(
                next().matchId, next().battingTeam, 1, correctedBall);
            spoil(edit);
            model.update([&edit](ScoreboardState& state) { state.modifyTrans = edit; });
        }
        // Taken after the spoiling, because a refusal must also leave what was entered as it was.
        const QStringList shown = everythingShown();
        const QString mode =
            correctedBall == 0 ? Command::MODE_TRANSACTION : Command::MODE_EDIT_TRANSACTION;
        expectRefusal(reason, [&] { hands.send(mode); });
        EXPECT_EQ(everythingShown(), shown);
        model.update([&clean](ScoreboardState& state) { state = clean; });
    }

    // A ball stored without a shot, as one from elsewhere may be, can still be corrected.
    model.updateDelivery([](Transaction& ball) { ball.shotType.clear(); });
    hands.send(Command::MODE_TRANSACTION);
    hands.correct({.innings = 1, .ball = 3, .runs = 2});
    // The total is 4+0+2 and then 5 for the no-ball with its four, so 11. The no-ball does not
    // count towards the over but does count as faced by a3, who has 6 from 2.
    play("4NB");
    EXPECT_EQ(nextBall(), "11/1 0.3 a3* a2 b11");
    EXPECT_THAT(battingCard(), ElementsAre("a1 4(2) b b11", "a2 0(0) not out", "a3 6(2) not out"));
}

TEST_F(BallByBall, AMatchThatCannotBeOpenedLeavesNoOtherOpen)
{
    replay::MatchSetup untossed = sidesAAndB(limitedOvers);
    untossed.toss.clear();
    const ScoreboardState open = liveState();

    expectRefusal("not stored", [this] { hands.open(99, limitedOvers); });
    expectRefusal("toss", [&] { hands.setUp(untossed); });
    expectRefusal("version", [this] { start("TWENTY-TWENTY"); });
    expectRefusal("fewer than two", [this] { start(multiDay, 1); });

    // Putting the old state back restores only what is shown. The failed openings left no match
    // open beneath it, so the 4 is not stored and the count stays 0.
    model.update([&open](ScoreboardState& state) { state = open; });
    play("4");
    EXPECT_EQ(column("count(*) FROM ballbyballdetail"), "0");
}

TEST_F(BallByBall, TheListOfMatchesSaysWhichSetUpsLackWhatOpeningNeeds)
{
    replay::MatchSetup untossed = sidesAAndB(limitedOvers);
    untossed.toss.clear();
    replay::MatchSetup oneOnASide = sidesAAndB(limitedOvers);
    oneOnASide.teams[1].players = QStringList{"b1"};
    // What is stored, what is changed in it then (of the match with the id given), and why the
    // match cannot be opened.
    const std::tuple<replay::MatchSetup, QString, const char*> cases[] = {
        {sidesAAndB(limitedOvers), "", nullptr},
        {sidesAAndB(limitedOvers), "UPDATE matchfixtures SET ground_id = 0 WHERE id = ?",
         "before the ground"},
        {untossed, "", "before the toss"},
        {sidesAAndB(limitedOvers), "UPDATE matchfixtures SET toss_won_by = 999 WHERE id = ?",
         "before the toss"},
        {oneOnASide, "", "fewer than two"},
        {sidesAAndB(limitedOvers),
         "DELETE FROM person WHERE id IN (SELECT member.person_id FROM teamtourplayerinfo member "
         "JOIN matchplayers player ON player.player_id = member.id "
         "WHERE player.match_id = ? AND player.batting_order > 1)",
         "fewer than two"},
    };
    // The list and the opening must agree: a match the list calls set up opens without an error,
    // and one it does not is refused for the reason given.
    for (const auto& [setup, change, refusal] : cases) {
        SCOPED_TRACE(refusal ? refusal : "set up");
        const int id = replay::storeMatch(setup).id;
        if (!change.isEmpty())
            TemporaryDatabase::query(change, {id});

        EXPECT_EQ(store::MatchFixtureManager().isSetUp(id), refusal == nullptr);
        if (refusal)
            expectRefusal(refusal, [this, id] { hands.open(id, limitedOvers); });
        else
            EXPECT_NO_THROW(hands.open(id, limitedOvers));
    }
}

TEST_F(BallByBall, AMatchWhoseRowsARescueLeftAtOddsSaysWhatItLacksAndIsNotScored)
{
    for (const Rescue& rescue : rescues) {
        SCOPED_TRACE(rescue.loss);
        const TemporaryDatabase file;
        const int id = scoreToRescue(hands);
        support::rescue(id, rescue);
        const QString reason = QString("This match cannot be opened: %1.").arg(rescue.reason);

        EXPECT_EQ(store::MatchFixtureManager().whyNotSetUp(id),
                  (store::Unfit{.damaged = true, .mark = rescue.mark, .reason = reason}));
        const QByteArray before = contentsOf(file.path());
        // The whole message is compared here, since it must be the same text that the list gives
        // as its reason.
        EXPECT_THAT([&] { hands.open(id, limitedOvers); },
                    testing::ThrowsMessage<Refusal>(testing::StrEq(reason.toStdString())));
        // The failed opening must not leave the match open for scoring, and the bytes compared
        // next show that the attempt wrote nothing.
        EXPECT_ANY_THROW(play("1"));
        EXPECT_EQ(contentsOf(file.path()), before);
    }
    // The files of the loop are gone, so the connection returns to the fixture's own.
    database.reopen();

    // Sound, it is scored as before.
    const int id = scoreToRescue(hands);
    const QStringList stored = everythingStored();
    hands.open(id, limitedOvers);
    EXPECT_EQ(everythingStored(), stored);
    play("4");
    EXPECT_EQ(nextBall(), "6/0 0.3 b1* b2 a11");
}

TEST_F(BallByBall, ObserversHearOfEachCommandOnceAndOnlyOfTheirField)
{
    QObject screen;
    QList<qsizetype> ballsSeen;
    int fixtureChanges = 0;
    // Two balls must give two calls, with list sizes 1 and 2. A call for each single change within
    // a command would add entries.
    model.observe(&ScoreboardState::arrBalls, &screen,
                  [&] { ballsSeen.append(liveState().arrBalls.size()); });
    model.observe(&ScoreboardState::matchFixture, &screen, [&] { ++fixtureChanges; });
    play("1 2");
    EXPECT_THAT(ballsSeen, ElementsAre(1, 2));
    EXPECT_EQ(fixtureChanges, 0);
    // The fixture already has a model, and a second one beside it is refused.
    EXPECT_THROW(ScoreboardModel(), platform::Error);
}

TEST_F(BallByBall, TheFactoryKnowsItsEngines)
{
    const auto& factory = TransactionFactory::getInstance();
    // An unknown name gives null, while TTEngine throws, so a caller has to be ready for both.
    EXPECT_EQ(factory.getEngine("NoSuchEngine", next().matchId), nullptr);
    EXPECT_THROW((void)factory.getEngine("TTEngine", next().matchId), platform::Error);
}

} // namespace
} // namespace scoring
