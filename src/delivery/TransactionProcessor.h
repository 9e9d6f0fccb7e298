#pragma once

namespace delivery {

struct Transaction;

/// The order in which a delivery is applied to the score and the figures, and taken back.
struct TransactionProcessor {
    /// Expects the delivery's own results to be clear: see Transaction::clearResults().
    static void process(Transaction& ball, const Transaction& previous);

    /// Leaves `ball.runs` as process() left it: the runs that counted, short runs and runs on a
    /// dismissal that scores nothing taken off.
    static void undo(Transaction& ball, const Transaction& previous);
};

using ITransactionProcessor = TransactionProcessor;

} // namespace delivery
