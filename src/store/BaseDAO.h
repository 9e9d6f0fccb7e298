#pragma once

#include "platform/Error.h"
#include "store/SQLConnectionManager.h"
#include "store/SqlDate.h"

#include <QList>
#include <QVariantMap>

#include <optional>

namespace store {

/// Rows as a query names them, for answers that are no record.
using RawRows = QList<QVariantMap>;

/// The base of every data-access object: one statement a call on the shared connection, its values
/// bound in order, each row of the answer made into a record.
template <typename Record>
class BaseDAO {
public:
    BaseDAO() = default;
    BaseDAO(const BaseDAO&) = default;
    BaseDAO& operator=(const BaseDAO&) = default;
    virtual ~BaseDAO() = default;

    [[nodiscard]] const std::shared_ptr<Connection>& conn() const { return _sqlConnection; }

    void setSqlConnection(std::shared_ptr<Connection> connection)
    {
        _sqlConnection = std::move(connection);
    }

    /// Every row; or, when `end` is not 0, those from `start` up to but not including `end`.
    [[nodiscard]] QList<Record> getList(const QString& sql, const QVariantList& values = {},
                                        int start = 0, int end = 0) const
    {
        QList<Record> records;
        int index = 0;
        connection().select(sql, values, [&](const Row& row) {
            if (end == 0 || (start <= index && index < end))
                records.append(processRow(row));
            ++index;
        });
        return records;
    }

    /// The only row; none when there are none or several.
    [[nodiscard]] std::optional<Record> getItem(const QString& sql, const QVariant& value) const
    {
        return only(getList(sql, {value}));
    }

    [[nodiscard]] std::optional<Record> getItemByName(const QString& sql) const
    {
        return only(getList(sql));
    }

    /// The first row, if there is one.
    [[nodiscard]] std::optional<Record> getFirst(const QString& sql,
                                                 const QVariantList& values = {}) const
    {
        const QList<Record> records = getList(sql, values, 0, 1);
        return records.isEmpty() ? std::nullopt : std::optional(records.first());
    }

    /// The first row, or a new record.
    [[nodiscard]] Record getFirstOrEmpty(const QString& sql, const QVariantList& values = {}) const
    {
        return getList(sql, values, 0, 1).value(0);
    }

    /// The one value that a count or a sum gives; invalid when there is no row.
    [[nodiscard]] QVariant getValue(const QString& sql, const QVariantList& values = {}) const
    {
        const RawRows rows = executeRawQuery(sql, values);
        return rows.isEmpty() ? QVariant() : rows.first().first();
    }

    /// The rows as column name and value; the columns named in `dates` come back as moments.
    [[nodiscard]] RawRows executeRawQuery(const QString& sql, const QVariantList& values = {},
                                          const QStringList& dates = {}) const
    {
        RawRows rows;
        connection().select(sql, values, [&rows, &dates](const Row& row) {
            QVariantMap map = row.toMap();
            for (const QString& date : dates) {
                if (const auto value = map.find(date); value != map.end() && !value->isNull())
                    *value = fromSqlDate(value->toString());
            }
            rows.append(map);
        });
        return rows;
    }

    /// Returns the number of rows changed.
    int executeUpdate(const QString& sql, const QVariantList& values = {})
    {
        return connection().execute(sql, values);
    }

    /// Returns the id of the new row.
    int createItem(const QString& sql, const QVariantList& values = {})
    {
        return connection().insert(sql, values);
    }

protected:
    [[nodiscard]] virtual Record processRow(const Row& /*row*/) const
    {
        throw platform::Error(
            QStringLiteral("You need to override processRow() in your concrete DAO"));
    }

    /// A data-access object of another class on this one's connection.
    template <typename Dao>
    [[nodiscard]] Dao sibling() const
    {
        Dao dao;
        dao.setSqlConnection(_sqlConnection);
        return dao;
    }

    [[nodiscard]] Connection& connection() const { return requireOpen(_sqlConnection); }

private:
    static std::optional<Record> only(const QList<Record>& records)
    {
        return records.size() == 1 ? std::optional(records.first()) : std::nullopt;
    }

    std::shared_ptr<Connection> _sqlConnection = SQLConnectionManager::getConnection();
};

} // namespace store
