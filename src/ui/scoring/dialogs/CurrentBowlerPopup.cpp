#include "ui/scoring/dialogs/CurrentBowlerPopup.h"

#include "scoring/ledger/TransactionManager.h"
#include "scoring/state/ScoreboardModel.h"

using namespace Qt::StringLiterals;

namespace ui {

using scoring::ScoreboardState;

CurrentBowlerPopup::CurrentBowlerPopup(QQuickItem* owner)
    : ChangePlayerPopup(owner, u"Please Select a Bowler"_s)
{}

void CurrentBowlerPopup::opening()
{
    // A bowler's own overs cannot tell: one over of five or seven balls puts them out of step.
    const ScoreboardState& state = scoring::liveState();
    const bool overHasBegun = !state.arrBalls.isEmpty();
    offer(state.currBowlingPlayers, overHasBegun);
}

void CurrentBowlerPopup::choose(const delivery::Player& player)
{
    auto& model = scoring::ScoreboardModel::getInstance();
    model.update([&player](ScoreboardState& state) { state.bowlerPlayer = player; });
    if (refuses(player))
        return setMessage(u"Please Select Different Bowler"_s);

    model.update([this](ScoreboardState& state) { state.blnReplace = updates(); });
    close(true, updates());
}

bool CurrentBowlerPopup::refuses(const delivery::Player& player) const
{
    const delivery::Transaction& next = scoring::liveDelivery();
    const delivery::Transaction last = scoring::OneDayTransactionManager().getLastTransactionByTeam(
        next.matchId, next.battingTeam, next.innings);

    // An over that was opened again after the next bowler was chosen can go back to its own.
    const bool takesBackHisOver = updates() && player.id != next.bowler.id;
    return player.id == last.bowler.id && !takesBackHisOver;
}

} // namespace ui
