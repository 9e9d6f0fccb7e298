/*
 * Works out which overs are still open for a power play and whether a chosen range overlaps one
 * already taken.
 */
#include "ui/scoring/dialogs/PowerPlayRules.h"

#include <algorithm>

using store::MatchPowerPlay;

namespace ui {

QList<int> getOversOnPowerPlay(const QList<MatchPowerPlay>& taken, int maxOvers)
{
    int lastCovered = 0;
    for (const MatchPowerPlay& powerPlay : taken)
        lastCovered = std::max(lastCovered, powerPlay.endOver);

    QList<int> overs;
    // With 1 to 6 taken and 20 overs, this gives 7 to 19.
    for (int over = lastCovered + 1; over < maxOvers; ++over)
        overs.append(over);
    return overs;
}

bool checkPowerPlay(const QList<MatchPowerPlay>& taken, int start, int end)
{
    return std::ranges::none_of(taken, [start, end](const MatchPowerPlay& other) {
        const auto covers = [&other](int over) {
            return other.startOver <= over && over <= other.endOver;
        };
        // The last test catches a range that encloses another: 5 to 12 around 7 to 9.
        return covers(start) || covers(end) || (start <= other.startOver && other.endOver <= end);
    });
}

} // namespace ui
