#pragma once

#include "scoring/engine/ScoringEngine.h"

namespace scoring {

/// The engine of a limited-overs match: two innings, and a free hit after an overstep.
class OneDayEngine : public ScoringEngine {
public:
    /// Publishes the match details and the playing elevens.
    explicit OneDayEngine(int matchId);

    /// Once both sides have been put in, goes back and forth between their innings.
    Transaction endInnings() override;

protected:
    [[nodiscard]] bool hasFreeHits() const override { return true; }

    [[nodiscard]] QDateTime minutesCountedTo(const Transaction& /*previous*/) const override
    {
        return platform::now();
    }
};

} // namespace scoring
