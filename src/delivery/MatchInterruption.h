#pragma once

#include "platform/Clock.h"

#include <QString>

namespace delivery {

/// A stoppage of play, which does not count towards the batsmen's minutes.
struct MatchInterruption {
    int id = 0; ///< 0 until it is stored
    int matchId = 0;
    int lastBallNo = 0;
    QDateTime start = platform::now();
    QDateTime end = start;
    QString reason;
    int striker = 0;
    int nonStriker = 0;

    bool operator==(const MatchInterruption&) const = default;
};

using IMatchInterruption = MatchInterruption;

} // namespace delivery
