#pragma once

#include <QString>

namespace ui {

/// How the second innings of a limited-overs match stands against the first.
struct Chase {
    QString defendingSide;
    QString chasingSide;
    int target = 0; ///< the runs to pass: one more wins
    int runs = 0;
    int wicketsInHand = 0;
};

/// The result, were the match to end there: "Riverside WON BY 7 WICKETS".
[[nodiscard]] QString resultOf(const Chase& chase);

} // namespace ui
