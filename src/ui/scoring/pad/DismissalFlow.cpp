/*
 * Leads from a dismissal code to a marked ball: begin() picks the kind, the batsman and fielder
 * come from that kind or from dialogs, and finish() sends the ball if the kind says so. The
 * dialogs answer later, so _kind carries the choice between steps and must be set before the
 * batsman or fielder dialog opens. Marks go on the live ball at once, which is why takeBack() has
 * to undo them.
 */
#include "ui/scoring/pad/DismissalFlow.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/scoring/live/BallInPlay.h"

#include <QScopeGuard>

using namespace delivery;
using scoring::liveDelivery;

namespace ui {
namespace {

void mark(Transaction& ball, int batsmanId, const Out& out)
{
    // An id that belongs to neither batsman leaves the ball as it is. The mark goes into the
    // figures of the ball's own innings.
    if (Player* batsman = ball.findBatsman(batsmanId))
        batsman->editPlayerInfo(ball.innings, [&out](PlayerInfo& figures) { figures.out = out; });
}

} // namespace

DismissalFlow::DismissalFlow(PadChannel& channel) : _channel(channel)
{
    _popWinOut->onAccepted([this](const QVariant& code) { begin(code.toString()); });
    _popWinBatsman->onAccepted([this](const QVariant& result) {
        const int batsmanId = result.value<BatsManPopup::Answer>().player.id;
        // One dialog serves retirements and dismissals, so the kind decides which path its answer
        // takes.
        if (_kind->then == DismissalKind::Then::Retire)
            retireBatsman(batsmanId);
        else
            dismiss(batsmanId);
    });
    _popWinFielder->onAccepted([this](const QVariant& result) {
        creditFielder(result.value<FielderPopup::Answer>().player);
    });
}

bool DismissalFlow::isUnderWay() const
{
    // _kind is null until the first begin(), so it is read only once the batsman dialog is known
    // to be open. Being asked who retires does not count as a dismissal.
    return ballCarriesDismissal() || _popWinOut->isOpen() ||
           (_popWinBatsman->isOpen() && _kind->then != DismissalKind::Then::Retire);
}

void DismissalFlow::toggleOut()
{
    if (!_channel.checkBatsmen())
        return;
    if (ballCarriesDismissal())
        return takeBack();

    _popWinOut->setMode(ballCarries<NoBall>() ? OutPopup::MODE_NO_BALL
                        : ballCarries<Wide>() ? OutPopup::MODE_WIDE
                                              : QString());
    _popWinOut->open();
}

void DismissalFlow::takeBack()
{
    if (!ballCarriesDismissal())
        return;
    enterForBall([this](Transaction& ball) {
        for (const Player* batsman : ball.batsmen())
            mark(ball, batsman->id, Out());
        // Drops the dismissal's own fielder, brings back those of missed chances and leaves the
        // kept list empty.
        ball.fielders = std::exchange(_chanceFielders, {});
    });
}

void DismissalFlow::retire(const QString& code)
{
    if (_channel.checkBatsmen())
        begin(code);
}

void DismissalFlow::addChance()
{
    // The fielders are copied before the dialog opens, to tell later which ones it added. If a
    // dismissal holds A and the dialog leaves A and B, the ball gets A back and B joins the kept
    // list. Without a dismissal both stay on the ball.
    _popWinChances->onClose([this, own = liveDelivery().fielders](bool, const QVariant&) {
        if (!ballCarriesDismissal())
            return;
        enterForBall([&](Transaction& ball) {
            _chanceFielders += std::exchange(ball.fielders, own).mid(own.size());
        });
    });
    _popWinChances->open();
}

void DismissalFlow::renewBatsmen()
{
    _popWinBatsman->setBatsmen({liveDelivery().striker, liveDelivery().nonStriker});
}

void DismissalFlow::begin(const QString& code)
{
    // The kinds live in a static list, so the pointer stays valid after this call.
    _kind = &DismissalKind::withCode(code);
    if (liveDelivery().isFreeHitBall && !_kind->freeHitRefusal.isEmpty()) {
        _channel.warn(_kind->freeHitRefusal, AlertVO::YES_NO);
    } else if (_kind->batsman == DismissalKind::Batsman::Asked) {
        renewBatsmen();
        _popWinBatsman->setMode(_kind->dialogMode());
        _popWinBatsman->open();
    } else {
        dismiss(liveDelivery().striker.id);
    }
}

void DismissalFlow::retireBatsman(int batsmanId)
{
    // A retirement that is not carried out must not go with the next ball.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the live one is replaced.
    const Transaction entered = liveDelivery();
    // Runs when send() answers false and also when it throws, and puts back the whole ball, not
    // just the mark.
    auto unmark = qScopeGuard(
        [&entered] { enterForBall([&entered](Transaction& ball) { ball = entered; }); });

    enterForBall([&](Transaction& ball) { mark(ball, batsmanId, Out::named(_kind->name)); });
    if (_channel.send(scoring::ScoreBoardEvent::MODE_RETOUTS))
        unmark.dismiss();
}

void DismissalFlow::dismiss(int batsmanId)
{
    enterForBall([&](Transaction& ball) {
        mark(ball, batsmanId, Out::named(_kind->name));
        // The list must be emptied before a fielder is credited, as the ball has room for the
        // dismissal's own alone.
        _chanceFielders = std::exchange(ball.fielders, {});
    });

    switch (_kind->fielder) {
    case DismissalKind::Fielder::None:
        finish();
        break;
    case DismissalKind::Fielder::Bowler:
        creditFielder(Player(liveDelivery().bowler));
        break;
    case DismissalKind::Fielder::Asked:
        // The ball is already marked while this dialog is open, so isUnderWay() holds during the
        // question.
        _popWinFielder->setMode(_kind->dialogMode());
        _popWinFielder->open();
        break;
    }
}

void DismissalFlow::creditFielder(const Player& fielder)
{
    enterForBall([&fielder](Transaction& ball) { ball.fielders = {fielder}; });
    finish();
}

void DismissalFlow::finish()
{
    // A caught batsman's ball goes at once with 0 runs. A run out stays on the live ball until
    // DeliveryEntry::enterRuns() sends it with the runs that were made.
    if (_kind->then == DismissalKind::Then::SendBall)
        _channel.sendBallAndClear(0);
}

} // namespace ui
