#pragma once

#include "replay/Hands.h"
#include "store/match/MatchFixture.h"

namespace replay {

/// Stores a match that is ready to be scored, making up whatever the set-up leaves unsaid.
store::MatchFixture storeMatch(const MatchSetup& setup);

} // namespace replay
