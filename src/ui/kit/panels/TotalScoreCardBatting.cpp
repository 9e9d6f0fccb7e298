/*
 * Turns the stored batting rows into the texts that the skin shows, built anew at each read of the
 * properties after setValues has signalled a change.
 */
#include "ui/kit/panels/TotalScoreCardBatting.h"

#include "ui/kit/utilities/Namesakes.h"

namespace ui {

void TotalScoreCardBatting::setValues(const BattingPanelVO& values)
{
    _values = values;
    emit changed();
}

QVariantList TotalScoreCardBatting::lines() const
{
    QVariantList lines;
    for (const store::MatchBatting& row : _values.scoreData) {
        // The size before the append numbers the row, so the first gets 1; a strike rate of
        // 133.333 becomes "133.33".
        lines.append(
            QStringList{QString::number(lines.size() + 1), row.BatsmanName, row.status().trimmed(),
                        QString::number(row.runsScored), QString::number(row.ballfaced),
                        row.duration, QString::number(row.dotBalls), QString::number(row.fours),
                        QString::number(row.sixes), QString::number(row.strikeRate, 'f', 2)});
    }
    return lines;
}

QStringList TotalScoreCardBatting::nameTails() const
{
    return Namesakes::tailsOf(_values.scoreData, &store::MatchBatting::BatsmanName);
}

} // namespace ui
