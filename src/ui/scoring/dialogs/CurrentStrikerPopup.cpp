#include "ui/scoring/dialogs/CurrentStrikerPopup.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "scoring/state/ScoreboardModel.h"

using namespace Qt::StringLiterals;

namespace ui {

using scoring::ScoreBoardEvent;
using scoring::ScoreboardState;

CurrentStrikerPopup::CurrentStrikerPopup(QQuickItem* owner)
    : ChangePlayerPopup(owner, u"Please Select a Batsman"_s)
{}

bool CurrentStrikerPopup::changesStriker() const
{
    return _pBatMode == ScoreboardState::STRIKER;
}

void CurrentStrikerPopup::opening()
{
    const ScoreboardState& state = scoring::liveState();
    offer(state.batsman, state.blnBatsmanUpdateReplace);
    _title = changesStriker() ? u"Change striker"_s : u"Change non-striker"_s;
    emit titleChanged();
}

void CurrentStrikerPopup::choose(const delivery::Player& player)
{
    const delivery::Transaction& ball = scoring::liveDelivery();
    const delivery::Player& partner = changesStriker() ? ball.nonStriker : ball.striker;
    if (player.id == partner.id)
        return setMessage(u"Conflicting Striker and Non Striker"_s);

    scoring::ScoreboardModel::getInstance().update([&](ScoreboardState& state) {
        state.outBattingPlayer = changesStriker() ? ball.striker : ball.nonStriker;
        state.inBattingPlayer = player;
    });
    _pBatMode.clear();
    close(true,
          updates() ? ScoreBoardEvent::MODE_UPDATEBATSMAN : ScoreBoardEvent::MODE_REPLACEBATSMAN);
}

} // namespace ui
