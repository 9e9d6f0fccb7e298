#pragma once

#include <QHash>
#include <QVariant>

class QSqlQuery;

namespace store {

/// The current row of a running query, read by column name.
class Row {
public:
    using Positions = QHash<QString, int>;

    Row(const QSqlQuery& query, const Positions& positions) : _query(query), _positions(positions)
    {}

    [[nodiscard]] bool contains(const QString& column) const { return _positions.contains(column); }

    /// The column's value: null for NULL, invalid when the query does not select the column.
    [[nodiscard]] QVariant operator[](const QString& column) const;

    [[nodiscard]] QVariantMap toMap() const;

private:
    const QSqlQuery& _query;
    const Positions& _positions;
};

} // namespace store
