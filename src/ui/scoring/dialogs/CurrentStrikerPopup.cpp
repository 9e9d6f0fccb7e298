/*
 * Offers the live state's batsmen for one end of the pitch, refuses the man at the other end, and
 * leaves the outgoing and incoming players in the live state before closing with the command.
 * setMode() must come before each opening, because the title, the partner and the outgoing player
 * all follow from it.
 */
#include "ui/scoring/dialogs/CurrentStrikerPopup.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using scoring::liveDelivery;
using scoring::liveState;
using scoring::ScoreBoardEvent;
using scoring::ScoreboardState;

namespace ui {

CurrentStrikerPopup::CurrentStrikerPopup(QQuickItem* owner)
    : ChangePlayerPopup(owner, u"Please Select a Batsman"_s)
{}

bool CurrentStrikerPopup::changesStriker() const
{
    return _pBatMode == ScoreboardState::STRIKER;
}

void CurrentStrikerPopup::opening()
{
    const ScoreboardState& state = liveState();
    offer(state.batsman, state.blnBatsmanUpdateReplace);
    _title = changesStriker() ? u"Change striker"_s : u"Change non-striker"_s;
    emit titleChanged();
}

void CurrentStrikerPopup::choose(const delivery::Player& player)
{
    const delivery::Transaction& ball = liveDelivery();
    const delivery::Player& partner = changesStriker() ? ball.nonStriker : ball.striker;
    if (player.id == partner.id)
        return setMessage(u"Conflicting Striker and Non Striker"_s);

    enterForMatch([&](ScoreboardState& state) {
        state.outBattingPlayer = changesStriker() ? ball.striker : ball.nonStriker;
        state.inBattingPlayer = player;
    });
    // Cleared only once the outgoing player is settled, since an empty mode reads as the
    // non-striker.
    _pBatMode.clear();
    close(true,
          updates() ? ScoreBoardEvent::MODE_UPDATEBATSMAN : ScoreBoardEvent::MODE_REPLACEBATSMAN);
}

} // namespace ui
