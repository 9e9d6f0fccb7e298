#pragma once

#include "delivery/Util.h"

namespace delivery {

/// The batting side's score.
struct Score {
    int runs = 0;
    int wickets = 0;
    double overs = 0;

    /// Runs for every six fair balls.
    [[nodiscard]] double runRate() const
    {
        const int balls = Util::getWhole(overs) * Util::BALLS_PER_OVER + Util::getFraction(overs);
        return Util::rate(runs, balls, Util::BALLS_PER_OVER);
    }

    bool operator==(const Score&) const = default;
};

using IScore = Score;

} // namespace delivery
