#pragma once

#include "scoring/state/ScoreboardState.h"
#include "ui/kit/cards/ExtrasVO.h"
#include "ui/kit/cards/InfoCardVO.h"

// What the field view and the scorecard both make of the live scoring state for their cards.
namespace ui {

[[nodiscard]] ExtrasVO toExtrasVO(const scoring::InningsExtras& extras);

/// The day, innings and session of the delivery being entered.
[[nodiscard]] InfoCardVO toInfoCardVO(const scoring::ScoreboardState& state);

[[nodiscard]] QStringList namesOf(const QList<delivery::Player>& players);

} // namespace ui
