#pragma once

#include "delivery/Match.h"

namespace scoring {

/// Works out the batsman's whole minutes at the crease in the current innings, up to that moment
/// or his dismissal, less the interruptions that he waited through.
void calcPlayerDuration(delivery::Player& batsman, const delivery::Match& match,
                        const QDateTime& until);

} // namespace scoring
