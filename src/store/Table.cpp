/*
 * Converts stored values into record fields and builds the SQL that Table completes and hands out.
 * The type of the field picks the load overload. Placeholders follow the order of the columns,
 * which must match that of Table::values().
 */
#include "store/Table.h"

#include "store/SqlDate.h"

namespace store::detail {

using namespace Qt::StringLiterals;

void load(const QVariant& stored, int& field)
{
    field = stored.toInt();
}

void load(const QVariant& stored, bool& field)
{
    field = stored.toLongLong() != 0;
}

void load(const QVariant& stored, double& field)
{
    field = stored.toDouble();
}

void load(const QVariant& stored, std::optional<double>& field)
{
    field = stored.isNull() ? std::nullopt : std::optional(stored.toDouble());
}

void load(const QVariant& stored, QString& field)
{
    field = stored.toString();
}

void load(const QVariant& stored, QDateTime& field)
{
    field = fromSqlDate(stored.toString());
}

QString insertStatement(const QString& table, const QStringList& columns)
{
    const QStringList placeholders(columns.size(), u"?"_s);
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u", "),
                                                    placeholders.join(u", "));
}

QString updateStatement(const QString& table, const QStringList& columns)
{
    // The join leaves the last column bare and the pattern completes it: a and b give "SET a = ?,
    // b = ? WHERE ", to which the caller must add a condition.
    return u"UPDATE %1 SET %2 = ? WHERE "_s.arg(table, columns.join(u" = ?, "));
}

} // namespace store::detail
