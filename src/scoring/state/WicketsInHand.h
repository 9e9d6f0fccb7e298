#pragma once

#include "delivery/Transaction.h"

namespace scoring {

/// The wickets that the batting side can still lose after that delivery. Substitutes do not bat,
/// and the last man cannot bat alone.
[[nodiscard]] int wicketsInHand(const delivery::Transaction& ball);

} // namespace scoring
