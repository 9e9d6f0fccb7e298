#pragma once

// How the values of the rules lie in the rows of the database, and back.

#include "delivery/Transaction.h"
#include "store/match/BallByBall.h"
#include "store/match/MatchBatting.h"
#include "store/match/MatchBowling.h"

namespace scoring {

[[nodiscard]] store::BallByBall rowFromDelivery(const delivery::Transaction& ball);

/// The row holds neither the runs entered, the wickets, the penalty nor the players' totals.
[[nodiscard]] delivery::Transaction deliveryFromRow(const store::BallByBall& row);

/// The runs that were entered for a stored ball, less any short ones.
[[nodiscard]] int getRuns(delivery::Transaction stored);

/// A batsman's line as it stands after that delivery; for one who is out, his last delivery.
[[nodiscard]] store::MatchBatting matchBattingFromPlayer(const delivery::Player& batsman,
                                                         const delivery::Transaction& ball);

[[nodiscard]] store::MatchBowling matchBowlingFromPlayer(const delivery::Player& bowler,
                                                         const delivery::Transaction& ball);

void matchBattingToPlayer(const store::MatchBatting& row, delivery::PlayerInfo& figures);
void matchBowlingToPlayer(const store::MatchBowling& row, delivery::PlayerInfo& figures);

} // namespace scoring
