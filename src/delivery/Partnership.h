/*
 * Holds each batsman's share and works out the totals on every call, so a changed share needs no
 * second update.
 */
#pragma once

#include "delivery/Util.h"

namespace delivery {

/// What two batsmen made together between two wickets.
struct Partnership {
    int id = 0;
    int matchId = 0;
    int innings = 0;
    int ballNoFrom = 0;
    int ballNoTo = 0;
    int wicketNo = 0;
    int batsman1 = 0;
    QString batsman1Name;
    int batsman1Runs = 0;
    int batsman1ballsFaced = 0;
    int batsman2 = 0;
    QString batsman2Name;
    int batsman2Runs = 0;
    int batsman2ballsFaced = 0;

    // Runs credited to neither batsman have no field here and are not in the sum.
    [[nodiscard]] int totalRuns() const { return batsman1Runs + batsman2Runs; }
    [[nodiscard]] int totalBallsFaced() const { return batsman1ballsFaced + batsman2ballsFaced; }
    [[nodiscard]] double strikeRate() const
    {
        // Shares of 30 and 15 runs from 40 and 20 balls make 45 from 60, a rate of 75.
        return Util::rate(totalRuns(), totalBallsFaced(), 100);
    }

    bool operator==(const Partnership&) const = default;
};

using IPartnership = Partnership;

} // namespace delivery
