/*
 * Finds a column's position by name in the shared map, then takes the value there from the query's
 * current row.
 */
#include "store/Row.h"

#include <QSqlQuery>

namespace store {

QVariant Row::operator[](const QString& column) const
{
    const auto position = _positions.constFind(column);
    // Table::read skips an invalid value, so an unselected column keeps its field's default.
    return position == _positions.cend() ? QVariant() : _query.value(*position);
}

QVariantMap Row::toMap() const
{
    QVariantMap map;
    for (const auto& [column, position] : _positions.asKeyValueRange())
        map.insert(column, _query.value(position));
    return map;
}

} // namespace store
