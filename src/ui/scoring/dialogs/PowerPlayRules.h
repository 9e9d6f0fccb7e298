#pragma once

#include "store/match/MatchPowerPlay.h"

namespace ui {

/// The overs at which a side's next power play may start or end: those after its latest one, the
/// last over of the innings apart.
[[nodiscard]] QList<int> getOversOnPowerPlay(const QList<store::MatchPowerPlay>& taken,
                                             int maxOvers);

/// Whether the overs from `start` to `end` keep clear of the power plays taken.
[[nodiscard]] bool checkPowerPlay(const QList<store::MatchPowerPlay>& taken, int start, int end);

} // namespace ui
