/*
 * Runs the scoring commands against the open match. A typical command reads its input from a copy
 * of the state, calls the engine, and hands the template that comes back to show, which rebuilds
 * the players, ball labels and extras around it. Commands that write go through one of the two run
 * overloads, which pair the copy with a database transaction; those that only refresh a list or a
 * flag update the model directly. The engine that they depend on is made in initMatch, so that has
 * to succeed first.
 */
#include "scoring/control/IScoreBoardManager.h"

#include "scoring/control/BallLabel.h"
#include "scoring/engine/TransactionFactory.h"
#include "store/DbTransaction.h"
#include "store/reference/Extra.h"

#include <QScopeGuard>

namespace scoring {

using namespace Qt::StringLiterals;
using namespace delivery;

namespace {

ScoreboardModel& model()
{
    return ScoreboardModel::getInstance();
}

// The reference points into the optional that was passed, so it must not outlive it. Throwing from
// within a command abandons it before anything is committed or shown.
template <typename Input>
const Input& given(const std::optional<Input>& input)
{
    if (!input)
        throw Refusal(u"The command lacks its input."_s);
    return *input;
}

void loadExtraTemplates(ScoreboardState& state)
{
    static const QHash<QString, int> kinds{{u"WD"_s, Wide::KIND_ID},
                                           {u"NB"_s, NoBall::KIND_ID},
                                           {u"B"_s, Byes::KIND_ID},
                                           {u"LB"_s, LegByes::KIND_ID}};
    // The copy may still hold the templates of a match opened earlier, and the loop only appends.
    state.extras.clear();
    for (const store::Extra& row : store::ExtraManager().getExtras()) {
        if (row.shortName == u"P")
            state.penaltyMaster = {OrbelConstants::EXTRA_PENALTY_ID, row.runs};
        else if (kinds.contains(row.shortName))
            state.extras.append(IExtra::ofKind(kinds[row.shortName], row.runs));
    }
}

} // namespace

// The names are only kept here. They are used in initMatch, one to make the engine and the other
// to check the stored match.
IScoreBoardManager::IScoreBoardManager(QString versionName, QString engineName)
    : _versionName(std::move(versionName)), _engineName(std::move(engineName))
{}

void IScoreBoardManager::initMatch()
{
    store::DbTransaction transaction(store::DbTransaction::Purpose::Reading);
    const int matchId = liveState().matchFixture.id;

    // An engine may publish while it is being made, and looks here for the match's identifier.
    const auto setIdentifier = [](const std::optional<store::ZOR>& identifier) {
        model().update([&](ScoreboardState& state) { state.zorMatch = identifier; });
    };
    // The old identifier is held by value, so that a throw from any step below, the making of the
    // engine and the commit included, puts it back. Only the dismiss at the end lets the new one
    // stay.
    auto restore = qScopeGuard([&, before = liveState().zorMatch] { setIdentifier(before); });
    setIdentifier(store::ZORDao().getByScorer(matchId, store::ZOR::IDTYPE_MATCH));

    // The engine has to exist before the update, whose steps reach it through show and loadTarget.
    _engine = TransactionFactory::getInstance().getEngine(_engineName, matchId);
    model().update([&](ScoreboardState& state) {
        state.matchFixture = given(store::MatchFixtureManager().getMatchFixtureById(matchId));
        require(state.matchFixture.versionName == _versionName,
                "This match is not stored as that version of the game.");
        loadExtraTemplates(state);
        show(state, _engine->initialTransaction());
        // Comes after the fixture and the engine are in place, since an override may read both.
        loadTarget(state);
        transaction.commit();
    });
    restore.dismiss();
}

void IScoreBoardManager::run(const Command& command)
{
    model().update([&command](ScoreboardState& state) {
        // Lives inside the update, so that a throw from the command or the commit ends the
        // transaction uncommitted and leaves before the copy can go live.
        store::DbTransaction transaction;
        command(state);
        transaction.commit();
    });
}

void IScoreBoardManager::run(Failure failure, const Command& command)
{
    model().update([&](ScoreboardState& state) {
        // The optional lets the transaction be opened inside reportingAs and still last until the
        // command is done.
        std::optional<store::DbTransaction> transaction;
        reportingAs(failure, [&] { transaction.emplace(); });
        // Runs outside reportingAs, so that what the command itself throws, such as the Refusal
        // for a lacking input, is passed on as it is.
        command(state);
        reportingAs(failure, [&] { transaction->commit(); });
    });
}

void IScoreBoardManager::show(ScoreboardState& state, const Transaction& next) const
{
    const Match match = _engine->match();
    state.currentTrans = next;
    state.arrInnings = match.innings;
    state.matchInterruptions = match.interruptions;
    loadPlayers(state);
    loadLabels(state, next);

    // Innings past the shown ones are given empty extras, not skipped, or figures from an earlier
    // state would stay. With 2 shown, innings 1 and 2 are queried and a third would be cleared.
    const int shown = inningsWithTotals(match);
    for (int innings = 1; innings <= ScoreboardState::INNINGS_WITH_TOTALS; ++innings) {
        state.setExtrasOf(innings,
                          innings > shown
                              ? InningsExtras()
                              : InningsExtras{_transManager.getTotalExtras(match.id, innings),
                                              _transManager.getTotalPenalties(match.id, innings)});
    }
}

void IScoreBoardManager::loadPlayers(ScoreboardState& state) const
{
    const Match match = _engine->match();
    state.currBattingPlayers = match.battingTeam().players;
    state.currBowlingPlayers = match.fieldingTeam().players;
    state.batsman = _engine->upcommingBatsmen();
}

void IScoreBoardManager::loadLabels(ScoreboardState& state, const Transaction& next) const
{
    // The whole part of the overs picks the over in progress, counted from 0: at 12.3 the balls of
    // over 12 are loaded.
    const auto balls = _balls.getBallByBallOver(next.matchId, next.battingTeam, next.innings,
                                                Util::getWhole(next.score.overs));
    state.arrBalls.clear();
    std::ranges::transform(balls, std::back_inserter(state.arrBalls), ballLabel);
}

void IScoreBoardManager::processTransaction()
{
    run(Failure::Delivery, [this](ScoreboardState& state) {
        show(state, _engine->process(given(state.currentTrans)));
    });
}

void IScoreBoardManager::processOverEnd()
{
    run([this](ScoreboardState& state) { show(state, _engine->endOver()); });
}

void IScoreBoardManager::processAddball()
{
    run(Failure::AddBall, [this](ScoreboardState& state) { show(state, _engine->addBall()); });
}

void IScoreBoardManager::processUndo()
{
    run(Failure::Undo, [this](ScoreboardState& state) { show(state, _engine->undo()); });
}

void IScoreBoardManager::processReplaceBowler()
{
    run(Failure::ReplaceBowler, [this](ScoreboardState& state) {
        const int id = state.bowlerPlayer.id;
        show(state, state.blnReplace ? _engine->updateBowler(id) : _engine->replaceBowler(id));
    });
}

void IScoreBoardManager::processReplaceBatsman()
{
    run([this](ScoreboardState& state) {
        // Both players are checked while the arguments are made, so a missing one throws before
        // the engine is called.
        show(state, _engine->replaceBatsmen(given(state.outBattingPlayer).id,
                                            given(state.inBattingPlayer).id));
    });
}

void IScoreBoardManager::processUpdateBatsman()
{
    run(Failure::UpdateBatsmen, [this](ScoreboardState& state) {
        show(state, _engine->updateBatsmen(given(state.outBattingPlayer).id,
                                           given(state.inBattingPlayer).id));
    });
}

void IScoreBoardManager::changeStriker()
{
    // Without a template there is no strike to change, and returning here avoids opening a
    // transaction for nothing.
    if (!liveState().currentTrans)
        return;
    run([this](ScoreboardState& state) {
        // Engine and template are switched separately, because show would replace the template.
        // Both have to change, or they would disagree about who is on strike.
        _engine->changeStrike();
        // What has been entered for the ball stays.
        state.currentTrans->changeStrikeByHand();
    });
}

void IScoreBoardManager::processRetOuts()
{
    run([this](ScoreboardState& state) {
        show(state, _engine->retiredOut(given(state.currentTrans)));
        // Has to follow show, which fills this list with the whole batting side; here it is
        // narrowed to the upcoming batsmen that show has just loaded.
        state.currBattingPlayers = state.batsman;
    });
}

void IScoreBoardManager::processPenalty()
{
    run([this](ScoreboardState& state) {
        // The exchange takes the team and clears it in the copy, so that a later penalty does not
        // inherit it. If the command fails, the copy is dropped and the team stays entered.
        show(state, _engine->addPenalty(state.penaltyMaster, std::exchange(state.penaltyTeam, 0)));
    });
}

void IScoreBoardManager::getUpcomingBatsman()
{
    model().update([this](ScoreboardState& state) { state.batsman = _engine->upcommingBatsmen(); });
}

void IScoreBoardManager::endInnings()
{
    run([this](ScoreboardState& state) {
        show(state, _engine->endInnings());
        // Loaded once the engine has ended the innings, since the target can depend on which
        // innings is now the current one.
        loadTarget(state);
    });
}

void IScoreBoardManager::checkBatsmanUpdateReplace()
{
    model().update([this](ScoreboardState& state) {
        const Transaction& ball = given(state.currentTrans);
        // Stays 0 for any other batsmanType, and the lookup below then runs with that id.
        int playerId = 0;
        if (state.batsmanType == ScoreboardState::STRIKER)
            playerId = ball.striker.id;
        else if (state.batsmanType == ScoreboardState::NONSTRIKER)
            playerId = ball.nonStriker.id;
        state.blnBatsmanUpdateReplace =
            _balls.getBatsmanExist(ball.matchId, ball.battingTeam, playerId, ball.innings);
    });
}

void IScoreBoardManager::updateTransactionCascade()
{
    run(Failure::Delivery, [this](ScoreboardState& state) {
        // Stored before show, which takes its template from this result.
        state.editTransResult = _engine->editTransaction(given(state.modifyTrans));
        show(state, state.editTransResult.currentTransaction);
    });
}

void IScoreBoardManager::updateMatchInterruption()
{
    run([this](ScoreboardState& state) {
        _engine->saveMatchInterruption(state.objMatchInterruption);
        // Only this list is reloaded, without show, so the template keeps what has been entered in
        // it.
        state.matchInterruptions = _engine->match().interruptions;
    });
}

void IScoreBoardManager::removeMatchInterruption(int id)
{
    run([this, id](ScoreboardState& state) {
        _engine->removeMatchInterruption(id);
        state.matchInterruptions = _engine->match().interruptions;
    });
}

void IScoreBoardManager::replaceEditPlayer(const PlayerChange& change)
{
    run([&](ScoreboardState& state) {
        // An eventtype other than the three below changes nothing, though the transaction is still
        // committed.
        if (change.eventtype == PlayerChange::REPLACE) {
            show(state, _engine->replacePlayer(change.inplayer, change.outplayer,
                                               change.battingorder, change.battingstyle,
                                               change.bowlingstyle, change.issubstitute));
        } else if (change.eventtype == PlayerChange::EDIT) {
            show(state, _engine->updatePlayerName(change.playerid, change.playername));
        } else if (change.eventtype == PlayerChange::ADD) {
            // This branch gets no template from the call, so it refreshes the state itself: if the
            // current template has a batsman with id 0, a new one is made, otherwise only the
            // player lists are reloaded.
            _engine->addPlayer(change.teamid, change.playername, change.battingstyle,
                               change.bowlingstyle, change.issubstitute);
            // What has been entered for the ball stays, unless the newcomer was needed to bat.
            if (given(state.currentTrans).findBatsman(0))
                show(state, _engine->initialTransaction());
            else
                loadPlayers(state);
        }
    });
}

} // namespace scoring
