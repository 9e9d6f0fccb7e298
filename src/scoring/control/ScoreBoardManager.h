#pragma once

#include "scoring/control/IScoreBoardManager.h"

namespace scoring {

/// The manager of a limited-overs match, whose second innings may chase a revised target.
class ScoreBoardManager : public IScoreBoardManager {
public:
    ScoreBoardManager();

    void followOn() override;

protected:
    [[nodiscard]] int inningsWithTotals(const delivery::Match& /*match*/) const override
    {
        return 2;
    }
    void loadTarget(ScoreboardState& state) const override;
};

} // namespace scoring
