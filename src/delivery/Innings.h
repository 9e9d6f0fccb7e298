#pragma once

#include "delivery/Partnership.h"
#include "delivery/Transaction.h"

namespace delivery {

/// One innings. Its score, batsmen and bowler are read from its last delivery.
struct Innings {
    int inningsNo = 1; ///< counted over the whole match
    int battingTeam = 0;
    int fieldingTeam = 0;
    Transaction currentTransaction; ///< ball number 0 until a ball has been bowled
    QList<Partnership> partnerships;

    bool operator==(const Innings&) const = default;
};

using IInnings = Innings;

} // namespace delivery
