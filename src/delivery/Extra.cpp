/*
 * Books wides, no-balls, byes and leg byes on a delivery and takes them off again. IExtra picks
 * the kind by id and hands process and undo to it; the kind then changes the ball and the figures
 * of the players concerned. Each undo works from what its process stored, so it needs the same
 * ball with those figures still in place.
 */
#include "delivery/Extra.h"

#include "delivery/Transaction.h"

namespace delivery {
namespace {

/// A wide or no-ball costs the bowler everything that the delivery yields.
void chargeBowler(Transaction& ball, int PlayerInfo::*count)
{
    ball.editBowlerInfo([&](PlayerInfo& bowler) {
        bowler.runsGiven = ball.totalRuns;
        bowler.totalRunsGiven += bowler.runsGiven;
        ++(bowler.*count);
    });
}

template <typename Kind>
IExtra make(int penalty)
{
    Kind extra;
    extra.id = Kind::KIND_ID;
    extra.penalty = penalty;
    return extra;
}

} // namespace

void Wide::process(Transaction& ball)
{
    runs = penalty + ball.runs;
    // The penalty has to be in totalRuns before chargeBowler copies that total into runsGiven.
    ball.totalRuns += penalty;
    chargeBowler(ball, &PlayerInfo::wides);
}

void Wide::undo(Transaction& ball)
{
    // The bowler comes first, while totalRuns still includes the penalty he was charged with.
    ball.editBowlerInfo([&ball](PlayerInfo& bowler) {
        bowler.totalRunsGiven -= bowler.runsGiven;
        bowler.runsGiven -= ball.totalRuns;
        --bowler.wides;
    });
    // A penalty of 1 with 2 runs was stored as 3, so 3 - 1 puts 2 back on the ball.
    ball.runs = std::exchange(runs, 0) - penalty;
    ball.totalRuns -= penalty;
}

void NoBall::process(Transaction& ball)
{
    // Without byes the runs go to the striker and the extra counts just its penalty; with byes it
    // counts both.
    const bool wasHit = !ball.hasByes();
    runs = wasHit ? penalty : penalty + ball.runs;
    ball.totalRuns += penalty;
    ball.editStrikerInfo([&](PlayerInfo& striker) {
        if (wasHit) {
            striker.runs = ball.runs;
            striker.totalRuns += striker.runs;
        }
        ++striker.ballsFaced;
    });
    chargeBowler(ball, &PlayerInfo::noBalls);
}

void NoBall::undo(Transaction& ball)
{
    const bool wasHit = !ball.hasByes();
    // Must come before runs is cleared: a hit left its runs in the striker's figures, byes left
    // theirs in the extra.
    ball.runs = wasHit ? ball.strikerInfo().runs : runs - penalty;
    runs = 0;
    ball.totalRuns -= penalty;
    ball.editStrikerInfo([wasHit](PlayerInfo& striker) {
        if (wasHit)
            striker.totalRuns -= striker.runs;
        --striker.ballsFaced;
    });
    ball.editBowlerInfo([](PlayerInfo& bowler) {
        bowler.totalRunsGiven -= bowler.runsGiven;
        --bowler.noBalls;
    });
}

void UnhitRuns::process(Transaction& ball)
{
    // A wide or no-ball already accounts for the delivery, byes included.
    if (!ball.isFairDelivery())
        return;
    runs = ball.runs;
    ball.editStrikerInfo([](PlayerInfo& striker) { ++striker.ballsFaced; });
    ball.bowler.processBowlingOverInfo(ball);
}

void UnhitRuns::undo(Transaction& ball)
{
    // process set no runs for such a ball, so going on would overwrite ball.runs.
    if (!ball.isFairDelivery())
        return;
    ball.runs = std::exchange(runs, 0);
    ball.editStrikerInfo([](PlayerInfo& striker) { --striker.ballsFaced; });
    ball.bowler.undoBowlingOverInfo(ball);
}

IExtra IExtra::ofKind(int id, int penalty)
{
    switch (id) {
    case Wide::KIND_ID:
        return make<Wide>(penalty);
    case NoBall::KIND_ID:
        return make<NoBall>(penalty);
    case Byes::KIND_ID:
        return make<Byes>(penalty);
    case LegByes::KIND_ID:
        return make<LegByes>(penalty);
    default:
        // EXTRA_PENALTY_ID ends here too, and the penalty passed in is dropped.
        return {};
    }
}

bool IExtra::overStepping() const
{
    const auto* noBall = std::get_if<NoBall>(&_extra);
    return noBall && noBall->overStepping;
}

void IExtra::setOverStepping(bool overStepping)
{
    if (auto* noBall = std::get_if<NoBall>(&_extra))
        noBall->overStepping = overStepping;
}

const Extra* IExtra::operator->() const
{
    return std::visit([](const Extra& extra) { return &extra; }, _extra);
}

Extra* IExtra::operator->()
{
    return std::visit([](Extra& extra) { return &extra; }, _extra);
}

void IExtra::process(Transaction& ball)
{
    // auto& keeps the concrete kind. Extra's own process is not virtual and does nothing, so a
    // call through operator-> would have no effect.
    std::visit([&ball](auto& extra) { extra.process(ball); }, _extra);
}

void IExtra::undo(Transaction& ball)
{
    std::visit([&ball](auto& extra) { extra.undo(ball); }, _extra);
}

} // namespace delivery
