/*
 * Measures the chase against the target: with 150 to pass, 151 wins by the wickets in hand, 120
 * loses by 30 runs, and exactly 150 is a tie.
 */
#include "ui/scoring/dialogs/MatchResult.h"

using namespace Qt::StringLiterals;

namespace ui {

QString resultOf(const Chase& chase)
{
    const auto win = [](const QString& side, int margin, const QString& unit) {
        return u"%1 WON BY %2 %3"_s.arg(side, QString::number(margin), unit);
    };
    if (chase.runs > chase.target)
        return win(chase.chasingSide, chase.wicketsInHand, u"WICKETS"_s);
    if (chase.runs < chase.target)
        return win(chase.defendingSide, chase.target - chase.runs, u"RUNS"_s);
    return u"MATCH TIED"_s;
}

} // namespace ui
