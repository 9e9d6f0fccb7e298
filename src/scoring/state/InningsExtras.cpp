/*
 * Looks up the extras of an innings by kind, or adds them all up, from its rows on each call.
 */
#include "scoring/state/InningsExtras.h"

#include "delivery/OrbelConstants.h"

#include <algorithm>
#include <numeric>

namespace scoring {

using namespace delivery::OrbelConstants;

namespace {

int runsOf(const QList<ExtraTotal>& rows, int kind)
{
    // A kind that has no row counts as 0 runs.
    const auto row = std::ranges::find(rows, kind, &ExtraTotal::id);
    return row == rows.end() ? 0 : row->TotExtraRuns;
}

} // namespace

int InningsExtras::wides() const
{
    return runsOf(rows, EXTRA_WIDE_ID);
}

int InningsExtras::noBalls() const
{
    return runsOf(rows, EXTRA_NOBALL_ID);
}

int InningsExtras::byes() const
{
    return runsOf(rows, EXTRA_BYES_ID);
}

int InningsExtras::legByes() const
{
    return runsOf(rows, EXTRA_LEGBYES_ID);
}

int InningsExtras::total() const
{
    // The sum starts from the penalties, which have no row: rows of 5 and 3 with penalties of 5
    // give 13.
    return std::accumulate(rows.begin(), rows.end(), penalties,
                           [](int sum, const ExtraTotal& row) { return sum + row.TotExtraRuns; });
}

} // namespace scoring
