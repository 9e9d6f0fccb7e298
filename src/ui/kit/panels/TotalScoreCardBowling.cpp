/*
 * Turns the stored bowling rows into the texts that the skin shows, with names and tails taken
 * from the same rows so that their indexes match.
 */
#include "ui/kit/panels/TotalScoreCardBowling.h"

#include "delivery/Util.h"
#include "ui/kit/utilities/Namesakes.h"

namespace ui {

void TotalScoreCardBowling::setValues(const BowlingPanelVO& values)
{
    _values = values;
    emit changed();
}

QVariantList TotalScoreCardBowling::lines() const
{
    QVariantList lines;
    for (const store::MatchBowling& row : _values.scoreData) {
        // The order here is the order of the columns. Overs go through delivery::Util, and an
        // economy of 7.5 becomes "7.50".
        lines.append(QStringList{row.bowlerName, delivery::Util::toText(row.oversBowled),
                                 QString::number(row.maidens), QString::number(row.runsConceded),
                                 QString::number(row.wickets), QString::number(row.wides),
                                 QString::number(row.noBalls),
                                 QString::number(row.economyRate, 'f', 2)});
    }
    return lines;
}

QStringList TotalScoreCardBowling::nameTails() const
{
    return Namesakes::tailsOf(_values.scoreData, &store::MatchBowling::bowlerName);
}

} // namespace ui
