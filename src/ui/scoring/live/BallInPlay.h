#pragma once

#include "scoring/state/ScoreboardModel.h"

// What the pad and its dialogs write into the delivery being entered, and ask about it.
namespace ui {

void enterForBall(std::invocable<delivery::Transaction&> auto&& change)
{
    scoring::ScoreboardModel::getInstance().updateDelivery(change);
}

template <std::derived_from<delivery::Extra> Kind>
[[nodiscard]] bool ballCarries()
{
    return std::ranges::any_of(scoring::liveDelivery().extras, &delivery::IExtra::is<Kind>);
}

[[nodiscard]] bool ballCarriesDismissal();
[[nodiscard]] bool hasBothBatsmen();

} // namespace ui
