#pragma once

#include <QList>
#include <QString>

#include <algorithm>

/// Moves an item within an ordered list.
namespace ui::ArrayCollectionUtils {

inline const QString MOVE_TOP = QStringLiteral("MOVE_TOP");
inline const QString MOVE_UP = QStringLiteral("MOVE_UP");
inline const QString MOVE_DOWN = QStringLiteral("MOVE_DOWN");
inline const QString MOVE_BOTTOM = QStringLiteral("MOVE_BOTTOM");

/// Answers where the item now stands. An index outside the list moves nothing.
template <typename Item>
qsizetype moveItem(QList<Item>& list, qsizetype index, const QString& direction)
{
    const qsizetype last = list.size() - 1;
    if (index < 0 || index > last)
        return index;

    qsizetype place = index;
    if (direction == MOVE_TOP)
        place = 0;
    else if (direction == MOVE_UP)
        place = std::max<qsizetype>(index - 1, 0);
    else if (direction == MOVE_DOWN)
        place = std::min(index + 1, last);
    else if (direction == MOVE_BOTTOM)
        place = last;
    list.move(index, place);
    return place;
}

} // namespace ui::ArrayCollectionUtils
