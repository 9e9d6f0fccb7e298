/*
 * Lets the scorer correct one stored ball at a time. Picking a side and, where asked, its innings
 * lists the overs; picking an over lists its balls; a tap on a field offers choices, and the pick
 * is kept in the rows until updateRow() sends it. The command takes its input from the live state
 * and leaves its result there, from which showOutcome() lists the balls again. _touchedRow ties
 * these steps together: it is set by a tap and cleared whenever new rows are shown.
 */
#include "ui/scoring/overedit/EditScoreView.h"

#include "scoring/ledger/TransactionManager.h"
#include "scoring/state/ScoreBoardEvent.h"
#include "store/people/MatchPlayer.h"
#include "ui/kit/dialogs/Constants.h"
#include "ui/kit/stage/Guard.h"
#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using namespace delivery;
using namespace ui::Constants;
using scoring::liveState;
using scoring::ScoreBoardEvent;

namespace ui {
namespace {

/// The whole side: a past ball may belong to one who has since been out.
QList<EditChoice> playersOf(int side)
{
    QList<EditChoice> players;
    for (const auto& player : store::MatchPlayerManager().getPlayers(liveMatchId(), side))
        players.append({player.playerName, player.id});
    return players;
}

/// A side's first or second innings, or none if it has not had that many.
const Innings* getInnings(int side, int ofSide)
{
    // Counts only this side's innings: in the order A, B, A, B, the second of B is the fourth
    // entry. The pointer leads into the live state, so it is not for keeping.
    for (int counted = 0; const Innings& innings : liveState().arrInnings) {
        if (innings.battingTeam == side && ++counted == ofSide)
            return &innings;
    }
    return nullptr;
}

QList<EditChoice> runChoices()
{
    constexpr int mostRuns = 9;
    QList<EditChoice> choices;
    for (int runs = 0; runs <= mostRuns; ++runs)
        choices.append({QString::number(runs), runs});
    return choices;
}

/// A fielder is corrected on his own: a new bowler goes before him, and he before all the rest.
QString hintFor(const QStringList& changedFields)
{
    if (!changedFields.contains(EDIT_TYPE_FIELDER) || changedFields.size() == 1)
        return u"Tap what is wrong, pick what is right, then tap Update. One ball at a time."_s;
    if (changedFields.contains(EDIT_TYPE_BOWLER))
        return u"Update will not store the fielder with a new bowler. Correct the fielder afterwards."_s;
    return u"Update will store only the fielder. Correct the rest of this ball afterwards."_s;
}

AlertVO noticeOf(const EditTransactionResult& result, const store::BallByBall& following)
{
    QString text = u"Transaction sucessfully updated from %1 till %2"_s.arg(
        Util::toText(result.startOver), Util::toText(result.endOver));
    // The advice is added only if a ball was found after the corrected overs.
    if (following.id > 0) {
        text +=
            u" \nyou may have to check from over %1 for any inconsistancy."_s.arg(following.overNo);
    }
    return AlertVO::notice(u"Update a Ball bowled."_s, text);
}

} // namespace

EditScoreView::EditScoreView()
{
    _teams->onPick([this] { loadOvers(); });
    _inningsOfSide->onPick([this] { loadOvers(); });
    _overs->onPick([this] { getOverDetail(); });
    _editCallOut->setObjectName("editCallOut");
    _editCallOut->onClose(
        [this](bool accepted, const QVariant& result) { editCallOutHandler(accepted, result); });
    _alert->setObjectName("alert");
}

bool EditScoreView::asksForInnings()
{
    return !isLimitedOvers();
}

void EditScoreView::activated()
{
    if (liveState().arrInnings.isEmpty())
        return;
    _teams->offer(liveState().arrInnings.first().currentTransaction);
    _inningsOfSide->setLabels({u"1"_s, u"2"_s});
}

const Innings* EditScoreView::pickedInnings() const
{
    const auto side = _teams->selected();
    if (!side)
        return nullptr;
    // In a limited-overs match the innings is not asked for, and the side's first is taken.
    // Otherwise the index counts from 0: the label "2" at index 1 gives innings 2.
    return getInnings(side->id, asksForInnings() ? _inningsOfSide->selectedIndex() + 1 : 1);
}

void EditScoreView::loadOvers()
{
    const Innings* innings = pickedInnings();
    // Without an innings the picker is emptied, so no over can be picked for getOverDetail(),
    // which needs one.
    _overs->setLabels(innings ? scoring::OneDayTransactionManager().getOversBowled(
                                    liveMatchId(), innings->inningsNo)
                              : QStringList());
    showRows({});
}

void EditScoreView::getOverDetail()
{
    const Innings& innings = *pickedInnings();
    _offersUpdate = true;
    showRows(store::BallByBallManager().getBallByBallOver(liveMatchId(), innings.battingTeam,
                                                          innings.inningsNo, pickedOver()));
}

void EditScoreView::showRows(const QList<store::BallByBall>& balls)
{
    QStringList players;
    // The first ball names both sides, so an empty list needs no players.
    if (!balls.isEmpty()) {
        for (const int side : {balls.first().teamId, balls.first().teamAgainstId}) {
            for (const EditChoice& player : playersOf(side))
                players.append(player.name);
        }
    }
    // The index belongs to the old rows and must go before they do; listeners to changed() then
    // find no row touched.
    _touchedRow = Choices::none;
    _rows->interChangeData(balls, players);
    emit changed();
}

bool EditScoreView::canUpdate() const
{
    // After a correction the rows can span several overs while one is picked, and updateRow()
    // searches the picked one alone. A ball 5.3 can be sent only while over 5 is picked.
    return _touchedRow != Choices::none &&
           Util::getWhole(_rows->at(_touchedRow).overNo.toDouble()) == pickedOver();
}

QString EditScoreView::hint() const
{
    // The checks follow the order of the picks, so the hint names the first one missing.
    if (!_teams->selected())
        return u"Pick the side that was batting."_s;
    if (asksForInnings() && _inningsOfSide->selectedIndex() == Choices::none)
        return u"Pick the side's first or second innings."_s;
    if (_overs->labels().isEmpty())
        return u"No ball has been bowled in that innings."_s;
    if (_overs->selectedIndex() == Choices::none)
        return u"Pick the over."_s;
    if (_touchedRow == Choices::none)
        return hintFor({});
    return canUpdate() ? hintFor(_rows->changedFields(_touchedRow))
                       : u"To correct that ball, pick its own over."_s;
}

QList<EditChoice> EditScoreView::choicesFor(const QString& editType) const
{
    // The sides come from the ball itself: bowler and fielder from the one against, batsman from
    // the one batting.
    const store::BallByBall& ball = _rows->at(_touchedRow).ballByBall;
    if (editType == EDIT_TYPE_BOWLER || editType == EDIT_TYPE_FIELDER)
        return playersOf(ball.teamAgainstId);
    if (editType == EDIT_TYPE_BATSMAN)
        return playersOf(ball.teamId);
    if (editType == EDIT_TYPE_SCORE)
        return runChoices();
    if (editType == EDIT_TYPE_SHOT)
        return {{RunType::RUNTYPE_FOURS}, {RunType::RUNTYPE_SIXES}, {RunType::RUNTYPE_OTHERS}};
    // A field that cannot be changed has no choices, and its tap opens nothing.
    return {};
}

void EditScoreView::overDetailsClickHandler(int row, QQuickItem* touched)
{
    guarded([&] {
        // Set first, because choicesFor() reads the touched row. It stays set even if the field
        // offers no choices.
        _touchedRow = row;
        emit changed();

        const QList<EditChoice> choices = choicesFor(touched->objectName());
        if (choices.isEmpty())
            return;
        _editCallOut->offer(touched->objectName(), choices);
        _editCallOut->openAt(touched);
    });
}

void EditScoreView::editCallOutHandler(bool accepted, const QVariant& result)
{
    _editCallOut->clearListData();
    if (!accepted)
        return;
    _rows->change(_touchedRow, result.value<EditPick>());
    emit changed();
}

void EditScoreView::updateRow()
{
    if (!canUpdate())
        return;
    guarded([this] {
        // Read only now, because an earlier correction may have changed this ball too.
        const store::BallByBall& row = _rows->at(_touchedRow).ballByBall;
        const QList<Transaction> over = scoring::OneDayTransactionManager().getOverTransactions(
            liveMatchId(), row.teamId, pickedOver(), row.innings);
        const auto stored = std::ranges::find(over, row.ballNo, &Transaction::ballNo);
        if (stored == over.end())
            return;

        // The command is sent without data and finds its input in the live state, so this must
        // come first.
        enterForMatch([&](scoring::ScoreboardState& state) {
            state.modifyTrans = _rows->corrected(_touchedRow, *stored);
        });
        // A failed command throws, which skips showOutcome(), so the rows and their changes stay
        // for another try.
        sendCommand(*this, ScoreBoardEvent::MODE_EDIT_TRANSACTION);
        showOutcome();
    });
}

void EditScoreView::showOutcome()
{
    const EditTransactionResult& result = liveState().editTransResult;
    const store::BallByBallManager balls;
    // A correction can reach over several overs, so the whole range is listed. This replaces every
    // row, along with any changes not yet sent.
    showRows(balls.getBallByBallBetweenOvers(liveMatchId(), result.innings, result.startOver,
                                             result.endOver));
    _alert->open(noticeOf(
        result, balls.getBallByBallAfterOver(liveMatchId(), result.innings, result.endOver)));
}

} // namespace ui
