#include "ui/scoring/dialogs/CurrentBowlerPopup.h"

#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using scoring::liveDelivery;
using scoring::liveState;
using scoring::ScoreboardState;

namespace ui {

CurrentBowlerPopup::CurrentBowlerPopup(QQuickItem* owner)
    : ChangePlayerPopup(owner, u"Please Select a Bowler"_s)
{}

void CurrentBowlerPopup::opening()
{
    // A bowler's own overs cannot tell: one over of five or seven balls puts them out of step.
    const ScoreboardState& state = liveState();
    const bool overHasBegun = !state.arrBalls.isEmpty();
    offer(state.currBowlingPlayers, overHasBegun);
}

void CurrentBowlerPopup::choose(const delivery::Player& player)
{
    enterForMatch([&player](ScoreboardState& state) { state.bowlerPlayer = player; });
    if (refuses(player))
        return setMessage(u"Please Select Different Bowler"_s);

    enterForMatch([this](ScoreboardState& state) { state.blnReplace = updates(); });
    close(true, updates());
}

bool CurrentBowlerPopup::refuses(const delivery::Player& player) const
{
    // An over that was opened again after the next bowler was chosen can go back to its own.
    const bool takesBackHisOver = updates() && player.id != liveDelivery().bowler.id;
    return player.id == lastBallBowled().bowler.id && !takesBackHisOver;
}

} // namespace ui
