#include "ui/scoring/pad/PlayerActions.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/scoring/pad/BallInPlay.h"

using namespace Qt::StringLiterals;
using scoring::ScoreboardState;
using Command = scoring::ScoreBoardEvent;

namespace ui {

PlayerActions::PlayerActions(PadChannel& channel) : _channel(channel)
{
    onAccepted(*_strikerPopUp, [this](const QVariant& mode) { _channel.send(mode.toString()); });
    onAccepted(*_popWinCurrBowler,
               [this](const QVariant& /*result*/) { _channel.send(Command::MODE_CHANGEBOWLER); });
    onAccepted(*_popWinEditPlayer, [this](const QVariant& change) {
        _channel.send(Command::MODE_ADDEDIT_PLAYER, change);
    });
}

void PlayerActions::editBatsman(bool striker)
{
    const QString& end = striker ? ScoreboardState::STRIKER : ScoreboardState::NONSTRIKER;
    scoring::ScoreboardModel::getInstance().update(
        [&end](ScoreboardState& state) { state.batsmanType = end; });
    _channel.send(Command::MODE_CHECK_BATSMANUPDATEREPLACE);
    _strikerPopUp->setMode(end);
    _strikerPopUp->open();
}

void PlayerActions::editBowler()
{
    _popWinCurrBowler->open();
}

void PlayerActions::swapStriker()
{
    _channel.send(Command::MODE_CHANGE_STRIKER);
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
            figures.duration.inTime = time.date.toUTC();
        });
    });
}

} // namespace ui
