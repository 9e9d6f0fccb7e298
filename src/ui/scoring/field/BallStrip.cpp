/*
 * Fits the row count to the labels by adding or removing rows at the end, then writes each label
 * into its row.
 */
#include "ui/scoring/field/BallStrip.h"

#include "delivery/Util.h"

namespace ui {

void BallStrip::setLabels(const QStringList& labels)
{
    const int balls = std::max(static_cast<int>(labels.size()), delivery::Util::BALLS_PER_OVER);
    if (const int rows = rowCount(); rows < balls)
        insertRows(rows, balls - rows);
    else if (rows > balls)
        removeRows(balls, rows - balls);

    // Past the last label, value() gives an empty string.
    for (int row = 0; row < balls; ++row)
        setData(index(row), labels.value(row));
}

QHash<int, QByteArray> BallStrip::roleNames() const
{
    return {{Qt::DisplayRole, "label"}};
}

} // namespace ui
