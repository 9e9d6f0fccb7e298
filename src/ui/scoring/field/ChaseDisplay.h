#pragma once

#include "scoring/state/ScoreboardState.h"
#include "ui/kit/cards/TargetScoreDisplayVO.h"

namespace ui {

/// Words what the side batting second in a limited-overs match still needs.
class ChaseDisplay {
public:
    /// Hidden in any other innings, and once the target is passed.
    [[nodiscard]] TargetScoreDisplayVO of(const scoring::ScoreboardState& state);

private:
    /// What the wickets in hand depend on. They are counted from the database, so not every ball.
    struct Batting {
        int wickets = 0;
        qsizetype players = 0;

        bool operator==(const Batting&) const = default;
    };

    std::optional<Batting> _countedFor;
    int _wicketsInHand = 0;
};

} // namespace ui
