#pragma once

#include "scoring/state/ScoreboardModel.h"

namespace ui {

/// The delivery being entered, until the live state next changes; an empty one between matches.
[[nodiscard]] const delivery::Transaction& ballInPlay();

/// Enters something for that delivery.
void enterForBall(std::invocable<delivery::Transaction&> auto&& change)
{
    scoring::ScoreboardModel::getInstance().updateDelivery(change);
}

template <std::derived_from<delivery::Extra> Kind>
[[nodiscard]] bool ballCarries()
{
    return std::ranges::any_of(ballInPlay().extras, &delivery::IExtra::is<Kind>);
}

[[nodiscard]] bool ballCarriesDismissal();
[[nodiscard]] bool hasBothBatsmen();
[[nodiscard]] bool isLimitedOvers();

} // namespace ui
