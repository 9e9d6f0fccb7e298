/*
 * Plays random matches as two scorers who take turns at one live state, and checks that reopening
 * a match or undoing extra balls leaves no trace. In each round one step is drawn from the first
 * scorer's state and performed there, and what is then shown and stored becomes the expectation.
 * The second scorer performs the same step, perhaps after some balls entered and undone, perhaps
 * followed by a reopening, and must arrive at the same result. Because the live state is shared, a
 * scorer's own copy has to be put back before it acts and before a step is drawn from it.
 */
#include "scoring/MatchTest.h"
#include "store/people/Enrolment.h"

#include <random>

namespace scoring {
namespace {

using delivery::Transaction;
using replay::CommandHands;
using Action = std::function<void(CommandHands&)>;

// Gives a copy of the transaction being entered, or a blank one if there is none, so callers can
// read its fields without a check.
Transaction entered()
{
    return liveState().currentTrans.value_or(Transaction());
}

/// One of two scorers who share the process's one live state, taking turns at it.
class Scorer {
public:
    explicit Scorer(const QString& version)
    {
        _hands.setUp(sidesAAndB(version, 7));
        _state = liveState();
    }

    /// Returns the reason if the action is refused, having taken back what was entered for it.
    QString act(const Action& action)
    {
        // The other scorer may have acted last and left its own match in the live state.
        takeTurn();
        try {
            action(_hands);
        } catch (const Refusal& refusal) {
            // An action may change the live state before it is refused, as the correction of
            // extras does when it sets modifyTrans ahead of its command, so the last accepted
            // state is put back.
            takeTurn();
            return refusal.message();
        }
        _state = liveState();
        return {};
    }

    /// Enters as many of the balls as the match will take, and undoes them all.
    void enterAndUndo(const QStringList& balls)
    {
        // A refused ball leaves nothing to undo, so only accepted ones are counted: three slips
        // with one refused are followed by two undos.
        int stored = 0;
        for (const QString& ball : balls)
            stored += act([&ball](CommandHands& hands) { play(hands, ball); }).isEmpty() ? 1 : 0;
        while (stored-- > 0)
            act(&CommandHands::undo);
    }

    // Also called from the test itself, because the methods that draw a step read the live state
    // and must find this scorer's match there.
    void takeTurn()
    {
        ScoreboardModel::getInstance().update([this](ScoreboardState& live) { live = _state; });
    }

private:
    CommandHands _hands;
    ScoreboardState _state;
};

/// Two scorers enter the same random match. The fidget also reopens it after any command, and
/// enters balls only to undo them. Neither habit may ever show, in the live state or in the file.
class RandomPlay : public DatabaseTest,
                   public testing::WithParamInterface<std::tuple<QString, unsigned>> {
protected:
    // The name goes into the history and helps decide whether slips may come before the step. The
    // action runs once for each scorer, so random choices are made while the step is built and
    // captured by value; drawing them inside the action would give the scorers different steps.
    struct Step {
        QString name;
        Action action;
    };

    // Gives 0 to count - 1, so upTo(2) is a coin toss and !upTo(4) holds one time in four. The
    // count must not be zero, as it is the divisor.
    int upTo(qsizetype count) { return static_cast<int>(_random() % count); }
    // The list must not be empty. The result is a copy, since some callers pass a temporary list.
    auto oneOf(const auto& list) { return list[upTo(list.size())]; }

    QString anyOf(const QString& side)
    {
        const Transaction next = entered();
        const int teamId = side == next.battingTeamName ? next.battingTeam : next.fieldingTeam;
        return oneOf(store::MatchPlayerManager().getPlayers(next.matchId, teamId)).playerName;
    }

    QString anyBall()
    {
        // Repeated entries are weights: eight of these 28 are 0, so two draws in seven from this
        // list give it.
        static const QStringList balls = QString("0 0 0 0 0 0 0 0 1 1 1 1 2 3 4 6 WD 1WD 2WD+BY NB "
                                                 "NB! 1NB! 4NB 1NB+BY 1BY 2LB P 1WD+P")
                                             .split(u' ');
        static const QStringList wickets = QString("W 1C C&B WD+ST RO 1RO 1~RO NB+~RO").split(u' ');
        // One ball in fourteen is a wicket, with a player of the fielding side named after the
        // colon.
        return upTo(14) ? oneOf(balls) : oneOf(wickets) + u':' + anyOf(entered().fieldingTeamName);
    }

    Step anyCorrection()
    {
        const Transaction last = oneOf(liveState().arrInnings).currentTransaction;
        // With ballNo 0 there is no ball to pick, and the draw below would divide by zero.
        if (last.ballNo == 0)
            return {"undo", &CommandHands::undo};
        // Reaches back over at most the last twelve balls and never below 1: ballNo 30 gives 19 to
        // 30, and ballNo 5 gives 1 to 5. The parts that follow are drawn independently, so a
        // correction may change several things or nothing.
        replay::Correction edit{last.innings, last.ballNo - upTo(std::min(last.ballNo, 12))};
        if (upTo(2))
            edit.runs = upTo(4);
        if (!upTo(4))
            edit.bowler = anyOf(last.fieldingTeamName);
        if (!upTo(5))
            edit.fielder = anyOf(last.fieldingTeamName);
        if (!upTo(4))
            edit.striker = anyOf(last.battingTeamName);
        return {"correct", [edit](CommandHands& hands) { hands.correct(edit); }};
    }

    Step anyCorrectionOfExtras()
    {
        // Takes one extra or none; an empty list strips the ball of its extras.
        const QList<delivery::IExtra> extras = liveState().extras.mid(upTo(4), upTo(2));
        const int ballNo = entered().ballNo - upTo(4);
        return {"correct extras", [=](CommandHands& hands) {
                    // Read again when the action runs, so that the match id belongs to the scorer
                    // whose turn it is.
                    const Transaction next = entered();
                    Transaction edit = TransactionManager().getTransactionByBallNo(
                        next.matchId, next.battingTeam, next.innings, ballNo);
                    edit.extras = extras;
                    // The command is sent without an argument, so the edited ball has to be in the
                    // live state first.
                    ScoreboardModel::getInstance().update(
                        [&edit](ScoreboardState& state) { state.modifyTrans = edit; });
                    hands.send(Command::MODE_EDIT_TRANSACTION);
                }};
    }

    Step anyChangeOfPlayers()
    {
        const Transaction next = entered();
        const QString fielder = anyOf(next.fieldingTeamName);
        const QString batsman = anyOf(next.battingTeamName);
        const QString stays = next.batsmen()[upTo(2)]->name;
        const replay::Departure retirement{delivery::Out::outTypeById(7 + upTo(3)),
                                           upTo(2) ? End::Striker : End::NonStriker};
        // The batsmen step is listed twice and so comes up two times in five. The incoming name is
        // drawn from the side's players and may belong to someone already in.
        return oneOf(QList<Step>{
            {"bowler", [=](CommandHands& hands) { hands.bowler(fielder); }},
            {"over-was-by", [=](CommandHands& hands) { hands.overWasBy(fielder); }},
            {"batsmen",
             [=](CommandHands& hands) {
                 hands.batsmen({batsman, stays});
             }},
            {"batsmen",
             [=](CommandHands& hands) {
                 hands.batsmen({batsman, stays});
             }},
            {"retire", [=](CommandHands& hands) { hands.retire(retirement); }},
        });
    }

    /// A side gains a player, or one gives way to a team-mate or to someone new.
    Step anyChangeOfSide()
    {
        const bool ofBatting = upTo(2);
        const QString side = ofBatting ? entered().battingTeamName : entered().fieldingTeamName;
        // Side A with a draw of 3 gives a4.
        const QString incoming = side.toLower() + QString::number(1 + upTo(10));
        const QString outgoing = upTo(3) ? anyOf(side) : QString();
        const int order = 1 + upTo(7);
        return {"change of side", [=](CommandHands& hands) {
                    // Team and player ids are looked up when the action runs, so each scorer uses
                    // those of its own match.
                    const int teamId = ofBatting ? entered().battingTeam : entered().fieldingTeam;
                    PlayerChange change{
                        .eventtype = "ADD", .teamid = teamId, .playername = incoming};
                    if (!outgoing.isEmpty()) {
                        // Assigns a whole new change, which also resets teamid and playername to
                        // their defaults.
                        change = {.eventtype = "REPLACE",
                                  .inplayer = store::enrolPerson(incoming).id,
                                  .outplayer = hands.player(teamId, outgoing).id,
                                  .battingorder = order};
                    }
                    hands.send(Command::MODE_ADDEDIT_PLAYER, QVariant::fromValue(change));
                }};
    }

    Step anyOtherCommand()
    {
        const QString side = upTo(2) ? "A" : "B";
        const auto send = [](const QString& mode) {
            return Step{mode, [mode](CommandHands& hands) { hands.send(mode); }};
        };
        // The whole list is built before one entry is drawn, so the correction of extras and the
        // change of side use up random numbers even when another step is chosen.
        return oneOf(QList<Step>{
            {"undo", &CommandHands::undo},
            {"undo", &CommandHands::undo},
            {"add-ball", &CommandHands::addBall},
            {"end-over", &CommandHands::endOver},
            {"penalty", [side](CommandHands& hands) { hands.penalty(side); }},
            {"strike",
             [](CommandHands& hands) {
                 if (!entered().isStrikerChange)
                     hands.send(Command::MODE_CHANGE_STRIKER);
             }},
            send(Command::MODE_CHECK_BATSMANUPDATEREPLACE),
            {"interruption",
             [](CommandHands& hands) {
                 ScoreboardModel::getInstance().update(
                     [](ScoreboardState& state) { state.objMatchInterruption = {}; });
                 hands.send(Command::MODE_EDIT_MATCHINTERRUPTIONS);
             }},
            {"delete interruption",
             [](CommandHands& hands) {
                 // With no interruption stored, value(0) yields a default one, and the command is
                 // sent with that one's id.
                 hands.send(Command::MODE_DELETE_MATCHINTERRUPTIONS,
                            liveState().matchInterruptions.value(0).id);
             }},
            anyCorrectionOfExtras(),
            anyChangeOfSide(),
            {"rename and back",
             [](CommandHands& hands) {
                 // Copied before the first renaming, so the second pass of the loop can restore
                 // the real name.
                 const delivery::Player bowler = entered().bowler;
                 for (const QString& name : {QString("?"), bowler.name}) {
                     hands.send(Command::MODE_ADDEDIT_PLAYER,
                                QVariant::fromValue(PlayerChange{.eventtype = "EDIT",
                                                                 .playerid = bowler.id,
                                                                 .playername = name}));
                 }
             }},
        });
    }

    Step anyStep()
    {
        // Once this holds, a step that ends the innings comes one time in six instead of one in
        // 120; three in four of those are end-innings and the rest follow-on.
        const bool allOut = entered().findBatsman(0) != nullptr;
        if (!upTo(allOut ? 6 : 120))
            return upTo(4) ? Step{"end-innings", &CommandHands::endInnings}
                           : Step{"follow-on", &CommandHands::followOn};
        // Out of twenty, 0 to 10 give a ball, 11 and 12 a correction, 13 to 15 a change of
        // players, and 16 to 19 another command.
        const int kind = upTo(20);
        if (kind < 11) {
            const QString ball = anyBall();
            return {"ball", [ball](CommandHands& hands) { play(hands, ball); }};
        }
        return kind < 13 ? anyCorrection() : kind < 16 ? anyChangeOfPlayers() : anyOtherCommand();
    }

    static void expectNextBallClean()
    {
        const Transaction next = entered();
        EXPECT_TRUE(next.runs == 0 && !next.hasExtras() && next.fielders.isEmpty() &&
                    next.penalty.id == 0 && next.shotType == "Others" && !next.isOverEnd &&
                    !next.isFallOfWicket && next.strikerInfo().out.isNotOut() &&
                    next.nonStrikerInfo().out.isNotOut());
        // Both batsmen may have the same id only if it is 0.
        EXPECT_TRUE(next.striker.id != next.nonStriker.id || next.striker.id == 0);
        EXPECT_GT(next.bowler.id, 0);
    }

private:
    std::mt19937 _random{std::get<unsigned>(GetParam())};
};

TEST_P(RandomPlay, NeitherReopeningNorAnUndoneBallEverShows)
{
    const platform::FixedClock clock(QDateTime::fromSecsSinceEpoch(1'800'000'000));
    Scorer steady(std::get<QString>(GetParam()));
    Scorer fidget(std::get<QString>(GetParam()));
    QStringList history;

    for (int count = 0; count < 250 && !HasFailure(); ++count) {
        // The step and the slips are drawn from the steady scorer's state.
        steady.takeTurn();
        const Step step = anyStep();
        QStringList slips(1 + upTo(3));
        std::ranges::generate(slips, [this] { return anyBall(); });
        history.append(step.name);

        // Whether a bowler was chosen, or would have come on anyway, is more than a ball records.
        const qsizetype lastChoice =
            std::max(history.lastIndexOf("bowler"), history.lastIndexOf("over-was-by"));
        // The step just appended counts as a choice too, while -2 starts the search for a stored
        // ball one entry before it. After "stored, undo, bowler" the choice at 2 is later than the
        // ball at 0, so it stands; a choice marked as refused no longer matches.
        const bool choiceStands = lastChoice > history.lastIndexOf("stored", -2);
        if (!upTo(4) && (step.name == "ball" || !choiceStands)) {
            fidget.enterAndUndo(slips);
            // Inserted before the step's own entry, because the code below relies on
            // history.last() being the step.
            history.insert(history.size() - 1, "(slips " + slips.join(u' ') + ")");
        }

        const QString refusal = steady.act(step.action);
        // Read before the fidget acts and replaces the live state with its own.
        const QStringList shown = everythingShown();
        const QStringList stored = everythingStored();
        history.last() += refusal.isEmpty() ? "" : " refused";
        SCOPED_TRACE(history.mid(history.size() - 20).join(", ").toStdString());
        expectNextBallClean();

        EXPECT_EQ(fidget.act(step.action), refusal);
        // A refused ball has a longer entry by now, so only accepted ones get the mark that
        // choiceStands looks for.
        if (history.last() == "ball")
            history.last() = "stored";
        if (upTo(2))
            fidget.act(&CommandHands::reopen);
        EXPECT_THAT(everythingShown(), testing::ContainerEq(shown));
        EXPECT_THAT(everythingStored(), testing::ContainerEq(stored));
        EXPECT_THAT(audit(), IsEmpty());
    }
}

/// More can be asked for with TALLYO_SEEDS.
unsigned seeds()
{
    // An unset or unreadable variable counts as 0 and gives six seeds; 40 plays seeds 0 to 39.
    return std::max(6, qEnvironmentVariableIntValue("TALLYO_SEEDS"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         testing::Combine(testing::Values(limitedOvers, multiDay),
                                          testing::Range(0U, seeds())));

/// Seeds past the first few that once found a fault, played always: a comeback and an undo (26),
/// and a strike chosen by hand before a ball that was taken back (30).
INSTANTIATE_TEST_SUITE_P(SeedsThatFoundFaults, RandomPlay,
                         testing::Combine(testing::Values(limitedOvers, multiDay),
                                          testing::Values(26U, 30U)));

} // namespace
} // namespace scoring
