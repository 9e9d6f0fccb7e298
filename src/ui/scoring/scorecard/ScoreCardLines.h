#pragma once

#include "delivery/Transaction.h"
#include "store/match/BallByBall.h"
#include "ui/kit/cards/ExtrasVO.h"

/// The wording of the lines that stand under the batsmen of a scorecard.
namespace ui::ScoreCardLines {

/// The overs of an innings by its last delivery: 7.6 with the over closed reads 8.
[[nodiscard]] QString overs(const delivery::Transaction& last);

/// To two significant digits: 0.57, 4.6, 12, and from a hundred on 1.2e+2.
[[nodiscard]] QString runRate(double rate);

[[nodiscard]] QString extras(const ExtrasVO& extras);
[[nodiscard]] QString total(const store::TotalScore& balls, int penalties);
[[nodiscard]] QString fallOfWickets(const QList<store::BallByBall>& wickets);

} // namespace ui::ScoreCardLines
