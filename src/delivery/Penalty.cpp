#include "delivery/Penalty.h"

#include "delivery/Transaction.h"

namespace delivery {

void Penalty::process(Transaction& ball)
{
    // Straight to the team: the runs are not the delivery's, and spoil no maiden.
    runs = penalty;
    ball.score.runs += penalty;
}

void Penalty::undo(Transaction& ball)
{
    runs = 0;
    ball.score.runs -= penalty;
}

} // namespace delivery
