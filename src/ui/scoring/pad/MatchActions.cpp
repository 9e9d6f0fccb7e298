/*
 * Turns taps about the course of the match into commands for the channel, after a question where
 * an over or innings is to end. Answers arrive later through callbacks. A confirmed end of innings
 * goes straight to a command in limited-overs matches, and through the innings dialog in others.
 */
#include "ui/scoring/pad/MatchActions.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/kit/dialogs/Constants.h"
#include "ui/kit/events/PopupMenuEvent.h"
#include "ui/scoring/live/BallInPlay.h"
#include "ui/scoring/live/MatchInPlay.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;
using scoring::liveDelivery;
using scoring::ScoreBoardEvent;

namespace ui {
namespace {

void markOverEnd(bool isOverEnd)
{
    enterForBall([isOverEnd](delivery::Transaction& ball) { ball.isOverEnd = isOverEnd; });
}

} // namespace

MatchActions::MatchActions(PadChannel& channel) : _channel(channel)
{
    _popWinInnings->onAccepted([this](const QVariant& code) { openInnings(code.toString()); });
    // Runs however the dialog was closed. The host is looked up at that time, so it need not be
    // set yet when this object is made.
    _popWinPowerPlay->onClose([this](bool, const QVariant&) { _channel.host().updatePowerPlay(); });
}

void MatchActions::doUndo()
{
    _channel.sendAndClear(ScoreBoardEvent::MODE_UNDO);
}

void MatchActions::addExtraBall()
{
    if (_channel.checkBatsmen())
        _channel.sendAndClear(ScoreBoardEvent::MODE_ADDBALL);
}

void MatchActions::endOver()
{
    _channel.ask(AlertVO(u"End Over?"_s, u"Are you sure you want to End Over?"_s,
                         Constants::TRIGGER_END_OVER),
                 [this](bool yes) {
                     if (yes)
                         endOverAction();
                 });
}

void MatchActions::endOverAction()
{
    markOverEnd(true);
    // The mark must be on the ball during the send and off it afterwards, also when the send is
    // refused or throws; otherwise the next ball entered could carry it.
    const auto unmark = qScopeGuard([] { markOverEnd(false); });
    _channel.sendAndClear(ScoreBoardEvent::MODE_OVEREND);
}

void MatchActions::endInnings()
{
    _channel.ask(AlertVO(u"End Innings?"_s, u"Are you sure you want to End Innings?"_s,
                         Constants::TRIGGER_END_INNINGS),
                 [this](bool yes) {
                     if (yes && isLimitedOvers())
                         endLimitedInnings();
                     else if (yes)
                         _popWinInnings->open();
                 });
}

void MatchActions::endLimitedInnings()
{
    // Tested before the send, because the command may change the live innings. In innings 2 the
    // dialog for ending the match opens and the command goes as well.
    if (liveDelivery().innings == 2)
        endMatch();
    _channel.sendAndClear(ScoreBoardEvent::MODE_ENDINNINGS);
}

void MatchActions::openInnings(const QString& code)
{
    // A code other than the follow-on counts as a plain change of innings.
    _channel.sendAndClear(code == PopupMenuEvent::MODE_QO_FOLLOWON
                              ? ScoreBoardEvent::MODE_FOLLOWON
                              : ScoreBoardEvent::MODE_CHANGEINNINGS);
}

void MatchActions::setPowerPlay()
{
    // In other matches the tap does nothing and gives no notice.
    if (isLimitedOvers())
        _popWinPowerPlay->open();
}

} // namespace ui
