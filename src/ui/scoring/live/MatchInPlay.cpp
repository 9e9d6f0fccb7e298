/*
 * Puts the scoring screens' questions to the live state or the store, and passes their commands on
 * as events.
 */
#include "ui/scoring/live/MatchInPlay.h"

#include "scoring/ledger/TransactionManager.h"
#include "scoring/state/ScoreBoardEvent.h"

using scoring::liveDelivery;
using scoring::liveState;

namespace ui {

void sendCommand(QObject& sender, const QString& mode, const QVariant& data)
{
    platform::dispatchEvent(&sender, scoring::ScoreBoardEvent::command(mode, data));
}

int liveMatchId()
{
    return liveState().matchFixture.id;
}

bool isLimitedOvers()
{
    return liveState().matchFixture.isLimitedOvers();
}

delivery::Transaction lastBallBowled()
{
    const delivery::Transaction& next = liveDelivery();
    // The delivery being entered supplies the match, side and innings to search by.
    return scoring::OneDayTransactionManager().getLastTransactionByTeam(
        next.matchId, next.battingTeam, next.innings);
}

QList<store::MatchPowerPlay> powerPlaysOfBattingSide()
{
    // Asks the manager at each call, so frequent callers should keep the list.
    return store::MatchPowerPlayManager().getPowerPlay(liveMatchId(), liveDelivery().battingTeam);
}

} // namespace ui
