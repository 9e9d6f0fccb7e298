#pragma once

#include "store/match/BallByBall.h"

namespace scoring {

/// A stored ball in the scorer's shorthand: "1", "W", "2WD", "LbN".
[[nodiscard]] QString ballLabel(const store::BallByBall& ball);

} // namespace scoring
