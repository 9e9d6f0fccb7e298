/*
 * Maps an innings number to its pair of extras and penalties fields through one table of member
 * pointers, so that reading and writing cannot pick different fields.
 */
#include "scoring/state/ScoreboardState.h"

#include <array>

namespace scoring {
namespace {

using State = ScoreboardState;

constexpr std::array<std::pair<QList<ExtraTotal> State::*, int State::*>,
                     State::INNINGS_WITH_TOTALS>
    totalsOfInnings{{
        {&State::totalExtras1, &State::totalPenalties1},
        {&State::totalExtras2, &State::totalPenalties2},
        {&State::totalExtras3, &State::totalPenalties3},
        {&State::totalExtras4, &State::totalPenalties4},
    }};

} // namespace

InningsExtras ScoreboardState::extrasOf(int innings) const
{
    if (innings < 1 || innings > INNINGS_WITH_TOTALS)
        return {};
    const auto [rows, penalties] = totalsOfInnings.at(innings - 1);
    return {this->*rows, this->*penalties};
}

void ScoreboardState::setExtrasOf(int innings, const InningsExtras& totals)
{
    // Unlike extrasOf(), this does not tolerate other numbers: for 0 or 5, at() throws
    // std::out_of_range before either field is assigned.
    const auto [rows, penalties] = totalsOfInnings.at(innings - 1);
    this->*rows = totals.rows;
    this->*penalties = totals.penalties;
}

} // namespace scoring
