/*
 * Sends the pad's player changes as modes over the channel, some at once and some when a dialog is
 * accepted. The constructor wires the dialogs, so a method need only open one, and the answer
 * arrives in its callback. The time of arrival takes another way: it is written straight into the
 * live delivery.
 */
#include "ui/scoring/pad/PlayerActions.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/scoring/live/BallInPlay.h"
#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using scoring::ScoreBoardEvent;
using scoring::ScoreboardState;

namespace ui {

PlayerActions::PlayerActions(PadChannel& channel) : _channel(channel)
{
    // The dialog's answer is itself the mode to send.
    _strikerPopUp->onAccepted([this](const QVariant& mode) { _channel.send(mode.toString()); });
    _popWinCurrBowler->onAccepted(
        [this](const QVariant& /*result*/) { _channel.send(ScoreBoardEvent::MODE_CHANGEBOWLER); });
    _popWinEditPlayer->onAccepted([this](const QVariant& change) {
        _channel.send(ScoreBoardEvent::MODE_ADDEDIT_PLAYER, change);
    });
}

void PlayerActions::editBatsman(bool striker)
{
    const QString& end = striker ? ScoreboardState::STRIKER : ScoreboardState::NONSTRIKER;
    // The end is written before the check is sent, so whatever handles the mode can find in the
    // state which batsman is meant.
    enterForMatch([&end](ScoreboardState& state) { state.batsmanType = end; });
    _channel.send(ScoreBoardEvent::MODE_CHECK_BATSMANUPDATEREPLACE);
    _strikerPopUp->setMode(end);
    _strikerPopUp->open();
}

void PlayerActions::editBowler()
{
    _popWinCurrBowler->open();
}

void PlayerActions::swapStriker()
{
    _channel.send(ScoreBoardEvent::MODE_CHANGE_STRIKER);
}

void PlayerActions::editPlayer()
{
    _channel.tell(AlertVO::notice(u"Beta Version"_s,
                                  u"We are working on Edit Player feature. Click 'Yes' to get "
                                  "notification about the updated version."_s));
}

void PlayerActions::updateTime(const ScoreWidgetEvent::PlayerTime& time)
{
    enterForBall([&time](delivery::Transaction& ball) {
        delivery::Player& batsman =
            time.player == ScoreWidgetEvent::PlayerTime::STRIKER ? ball.striker : ball.nonStriker;
        batsman.editPlayerInfo(ball.innings, [&time](delivery::PlayerInfo& figures) {
            // Kept in UTC: 14:30 at an offset of +5:30 is stored as 09:00.
            figures.duration.inTime = time.date.toUTC();
        });
    });
}

} // namespace ui
