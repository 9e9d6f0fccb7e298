#include "scoring/state/WicketsInHand.h"

#include "store/people/MatchPlayer.h"

#include <algorithm>

namespace scoring {

int wicketsInHand(const delivery::Transaction& ball)
{
    // The live list will not do: after a retirement it holds only those who can still bat.
    const auto side = store::MatchPlayerManager().getPlayers(ball.matchId, ball.battingTeam);
    const auto batsmen = std::ranges::count(side, false, &store::MatchPlayer::isSubstitute);
    return std::max(0, static_cast<int>(batsmen) - 1 - ball.score.wickets);
}

} // namespace scoring
