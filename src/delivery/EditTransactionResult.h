#pragma once

#include "delivery/Transaction.h"

namespace delivery {

/// What the correction of a past ball touched, and the delivery that follows from it.
struct EditTransactionResult {
    double startOver = 0; ///< of the first ball worked out again
    double endOver = 0;   ///< of the last
    int innings = 0;
    Transaction currentTransaction;

    bool operator==(const EditTransactionResult&) const = default;
};

} // namespace delivery
