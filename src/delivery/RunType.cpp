/*
 * Picks one counter or none for a ball, which process raises and undo lowers. The choice is worked
 * out anew each time, so undo must see the shot type, extras and striker's runs that process saw.
 */
#include "delivery/RunType.h"

#include "delivery/Transaction.h"

namespace delivery {
namespace {

/// The count under which the stroke falls, if any.
int RunType::*countFor(const Transaction& ball)
{
    // The shot type is tested before the runs: four runs under another shot type reach the default
    // below and count nowhere.
    if (ball.shotType == RunType::RUNTYPE_FOURS)
        return &RunType::fours;
    if (ball.shotType == RunType::RUNTYPE_SIXES)
        return &RunType::sixes;

    switch (ball.strikerInfo().runs) {
    case 0:
        return ball.isFairDelivery() && !ball.hasByes() ? &RunType::dot : nullptr;
    case 1:
        return &RunType::singles;
    case 2:
        return &RunType::twos;
    case 3:
        return &RunType::threes;
    default:
        return nullptr;
    }
}

} // namespace

void RunType::process(const Transaction& ball)
{
    if (const auto count = countFor(ball))
        ++(this->*count);
}

void RunType::undo(const Transaction& ball)
{
    if (const auto count = countFor(ball))
        --(this->*count);
}

} // namespace delivery
