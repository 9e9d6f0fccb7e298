/*
 * Carries out each action in two moves: it writes what the command needs into the shared
 * scoreboard model, then sends the command through the router, which finds it there. A delivery is
 * prepared on a copy of the live one and written back when complete. Players are given by name and
 * looked up in the open match, so a match must be opened by setUp(), reopen() or open() before the
 * scoring actions.
 */
#include "replay/CommandHands.h"

#include "platform/Error.h"
#include "replay/StoreMatch.h"
#include "scoring/ledger/TransactionManager.h"

namespace replay {

using namespace Qt::StringLiterals;
using namespace delivery;
using scoring::liveState;
using scoring::ScoreboardState;
using Command = scoring::ScoreBoardEvent;

namespace {

scoring::ScoreboardModel& model()
{
    return scoring::ScoreboardModel::getInstance();
}

// Answers a copy, so a change to it reaches the live state only through an update of the model. A
// match id of 0 counts as no open match.
Transaction nextBall()
{
    const auto& ball = liveState().currentTrans;
    if (!ball || ball->matchId == 0)
        throw platform::Error(u"No match is open."_s);
    return *ball;
}

IExtra extraNamed(const QString& name)
{
    if (name == u"WD")
        return liveState().newExtra<Wide>();
    if (name == u"NB")
        return liveState().newExtra<NoBall>();
    if (name == u"B")
        return liveState().newExtra<Byes>();
    if (name == u"LB")
        return liveState().newExtra<LegByes>();
    throw platform::Error(u"There is no extra \"%1\"."_s.arg(name));
}

// Sets the dismissal in the batsman's figures for the innings of this ball. An unknown kind has
// the id 0 and throws before anything is changed.
void mark(Transaction& ball, const Departure& departure)
{
    const Out out = Out::named(departure.kind);
    if (out.id == 0)
        throw platform::Error(u"There is no dismissal \"%1\"."_s.arg(departure.kind));
    Player& batsman = departure.end == End::Striker ? ball.striker : ball.nonStriker;
    batsman.editPlayerInfo(ball.innings, [&out](PlayerInfo& figures) { figures.out = out; });
}

} // namespace

void CommandHands::send(const QString& mode, const QVariant& data)
{
    _router.dispatchEvent(Command::command(mode, data));
}

Player CommandHands::player(int side, const QString& name) const
{
    const Transaction next = nextBall();
    // The side is a team's id and not a role. When correct() asks for a bowler of an earlier
    // innings whose team is batting now, it is the batting list that is searched.
    const auto& listed =
        side == next.battingTeam ? liveState().currBattingPlayers : liveState().currBowlingPlayers;
    if (const auto found = std::ranges::find(listed, name, &Player::name); found != listed.end())
        return *found;

    // After a retirement the live list holds only those who can still bat.
    for (const auto& row : store::MatchPlayerManager().getPlayers(next.matchId, side)) {
        // A player found here carries only an id and a name; the other fields keep their defaults.
        if (row.playerName == name)
            return {.id = row.id, .name = name};
    }
    throw platform::Error(u"%1 does not play for that side."_s.arg(name));
}

void CommandHands::open(int matchId, const QString& versionName)
{
    // Kept for later actions: reopen() and correct() need the id, and endInnings() chooses its
    // command by the version.
    _matchId = matchId;
    _versionName = versionName;
    // The reset comes first, or it would wipe the fixture that is filled in next for the command.
    model().reset();
    model().update([&](ScoreboardState& state) {
        state.matchFixture.id = matchId;
        state.matchFixture.versionName = versionName;
    });
    send(Command::RECENT_MATCH);
}

void CommandHands::setUp(const MatchSetup& setup)
{
    open(storeMatch(setup).id, setup.version);
}

void CommandHands::reopen()
{
    // The id is 0 until this object has opened a match. Then the stored match with the highest id
    // counts as the last: of 3, 8 and 5 it is 8.
    if (_matchId != 0)
        return open(_matchId, _versionName);

    const auto stored = store::MatchFixtureManager().getResentMatchFixtures();
    if (stored.isEmpty())
        throw platform::Error(u"No match is stored."_s);
    const store::RecentMatch last = std::ranges::max(stored, {}, &store::RecentMatch::id);
    open(last.id, last.version_name);
}

void CommandHands::enter(const Ball& ball) const
{
    Transaction entered = nextBall();
    entered.runs = ball.runs;
    entered.shotType = ball.shot.isEmpty() ? RunType::RUNTYPE_OTHERS : ball.shot;
    for (const QString& name : ball.extras) {
        IExtra extra = extraNamed(name);
        extra.setOverStepping(ball.overstep);
        // Wides and no-balls go to the front of the list and byes and leg byes to the end,
        // whatever the order in the script: "B", "NB" is entered as no-ball, byes.
        const bool goesFirst = extra.is<Wide>() || extra.is<NoBall>();
        entered.extras.insert(goesFirst ? 0 : entered.extras.size(), extra);
    }
    if (ball.penalty)
        entered.penalty = liveState().penaltyMaster;
    if (ball.out)
        mark(entered, *ball.out);

    // For these kinds the bowler is entered as the fielder, and a fielder named in the script is
    // not looked at. For others the named fielder must belong to the fielding side.
    const QStringList bowlersOwn{Out::OUT_BOWLED, Out::OUT_CAUGHT_AND_BOWLED, Out::OUT_LBW};
    if (ball.out && bowlersOwn.contains(ball.out->kind))
        entered.fielders = {entered.bowler};
    else if (!ball.fielder.isEmpty())
        entered.fielders = {player(entered.fieldingTeam, ball.fielder)};

    // Written only after every name has been resolved, so a ball that throws on the way leaves the
    // live delivery as it was.
    model().update([&entered](ScoreboardState& state) { state.currentTrans = entered; });
}

void CommandHands::ball(const Ball& ball)
{
    enter(ball);
    send(Command::MODE_TRANSACTION);
}

void CommandHands::changeBowler(const QString& name, bool forWholeOver)
{
    model().update([&](ScoreboardState& state) {
        state.bowlerPlayer = player(nextBall().fieldingTeam, name);
        // Both bowler() and overWasBy() send the same command, and this flag is what tells them
        // apart.
        state.blnReplace = forWholeOver;
    });
    send(Command::MODE_CHANGEBOWLER);
}

void CommandHands::batsmen(const QStringList& names)
{
    for (const QString& name : names) {
        // Read anew for each name, because the change before it may have altered who is at the
        // crease.
        const Transaction next = nextBall();
        if (next.striker.name == name || next.nonStriker.name == name)
            continue;

        // With A on strike, B at the other end and the names A and C, A is skipped and C comes in
        // for B, since A is among the names. With C and D, C replaces A first, and D then replaces
        // B.
        const bool strikerGoes = !names.contains(next.striker.name);
        model().update([&](ScoreboardState& state) {
            state.batsmanType =
                strikerGoes ? ScoreboardState::STRIKER : ScoreboardState::NONSTRIKER;
            state.outBattingPlayer = strikerGoes ? next.striker : next.nonStriker;
            state.inBattingPlayer = player(next.battingTeam, name);
        });
        send(Command::MODE_CHECK_BATSMANUPDATEREPLACE);
        // The flag is read only after the check has been sent, and it selects the command that
        // makes the change.
        send(liveState().blnBatsmanUpdateReplace ? Command::MODE_UPDATEBATSMAN
                                                 : Command::MODE_REPLACEBATSMAN);
    }
}

void CommandHands::strike(const QString& name)
{
    if (nextBall().nonStriker.name == name)
        send(Command::MODE_CHANGE_STRIKER);
    // Read again after the command, so this catches a strike that did not change as well as a name
    // that is at neither end. If the batsman is already on strike, nothing is sent.
    if (nextBall().striker.name != name)
        throw platform::Error(u"%1 is not at the crease."_s.arg(name));
}

void CommandHands::retire(const Departure& retirement)
{
    // An unknown kind throws out of the update, and the command is then not sent.
    model().updateDelivery([&retirement](Transaction& ball) { mark(ball, retirement); });
    send(Command::MODE_RETOUTS);
}

void CommandHands::penalty(const QString& team)
{
    const Transaction next = nextBall();
    if (team != next.battingTeamName && team != next.fieldingTeamName)
        throw platform::Error(u"%1 is not playing."_s.arg(team));
    model().update([&](ScoreboardState& state) {
        // The check above admits only the two team names, so a team that is not batting must be
        // the fielding one.
        state.penaltyTeam = team == next.battingTeamName ? next.battingTeam : next.fieldingTeam;
    });
    send(Command::MODE_PENALTY);
}

void CommandHands::undo()
{
    send(Command::MODE_UNDO);
}

void CommandHands::addBall()
{
    send(Command::MODE_ADDBALL);
}

void CommandHands::endOver()
{
    send(Command::MODE_OVEREND);
}

void CommandHands::endInnings()
{
    send(_versionName == store::MatchFixture::MATCH_VERSION_SHORT ? Command::MODE_ENDINNINGS
                                                                  : Command::MODE_CHANGEINNINGS);
}

void CommandHands::followOn()
{
    send(Command::MODE_FOLLOWON);
}

void CommandHands::correct(const Correction& correction)
{
    // Built from the live innings only to learn which team batted in the one to be corrected,
    // since the ball is looked up by that team too.
    const Match played{.innings = liveState().arrInnings};
    Transaction edit = scoring::TransactionManager().getTransactionByBallNo(
        _matchId, played.getInnings(correction.innings).battingTeam, correction.innings,
        correction.ball);
    if (edit.id == 0)
        throw platform::Error(u"That ball is not stored."_s);

    // The edit starts from the stored ball, so a value that is not given falls back to what was
    // entered.
    edit.runs = correction.runs.value_or(edit.runs);
    edit.shotType = correction.shot.value_or(edit.shotType);
    if (correction.bowler)
        edit.bowler = player(edit.fieldingTeam, *correction.bowler);
    // Replaces the whole list, even if the ball had several fielders.
    if (correction.fielder)
        edit.fielders = {player(edit.fieldingTeam, *correction.fielder)};
    if (correction.striker)
        edit.striker = player(edit.battingTeam, *correction.striker);

    // The edit travels in a field of its own, which leaves the delivery being prepared in
    // currentTrans alone.
    model().update([&edit](ScoreboardState& state) { state.modifyTrans = edit; });
    send(Command::MODE_EDIT_TRANSACTION);
}

} // namespace replay
