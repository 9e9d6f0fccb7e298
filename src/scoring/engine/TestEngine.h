#pragma once

#include "scoring/engine/ScoringEngine.h"

namespace scoring {

/// The engine of a multi-day match: any number of innings, and the follow-on.
/// "Test" is the game's multi-day form here, not a test double: every `Test...` class is one.
class TestEngine : public ScoringEngine {
public:
    explicit TestEngine(int matchId) : ScoringEngine(matchId) {}

    /// The side that has just batted is put in again. Nothing is published.
    Transaction followOn();

protected:
    [[nodiscard]] bool hasFreeHits() const override { return false; }

    /// A row is stored with the minutes as they stood before its ball.
    [[nodiscard]] QDateTime minutesCountedTo(const Transaction& previous) const override
    {
        return previous.time;
    }
};

using TestTransactionEngine = TestEngine;

} // namespace scoring
