#pragma once

#include "scoring/control/IScoreBoardManager.h"

namespace scoring {

/// The manager of a multi-day match.
class TestScoreBoardManager : public IScoreBoardManager {
public:
    TestScoreBoardManager();

    /// Narrows the fielding side to those who may bowl this over: all but the last over's bowler.
    void resetUpcomingBowler() override;
    void nextInnings() override { endInnings(); }
    void followOn() override;

protected:
    [[nodiscard]] int inningsWithTotals(const delivery::Match& match) const override
    {
        return match.innings.last().inningsNo;
    }
};

} // namespace scoring
