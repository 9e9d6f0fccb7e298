#pragma once

#include "store/Row.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <variant>

namespace store {

/// A record whose table has a row id; 0 stands for "not stored yet".
template <typename Record>
concept HasRowId = requires(Record record)
{
    record.id = 0;
};

namespace detail {

void load(const QVariant& stored, int& field);
void load(const QVariant& stored, bool& field);
void load(const QVariant& stored, double& field);
void load(const QVariant& stored, std::optional<double>& field);
void load(const QVariant& stored, QString& field);
void load(const QVariant& stored, QDateTime& field);

QVariant bindable(const auto& field)
{
    return field;
}

inline QVariant bindable(const std::optional<double>& field)
{
    return field ? QVariant(*field) : QVariant();
}

QString insertStatement(const QString& table, const QStringList& columns);
QString updateStatement(const QString& table, const QStringList& columns);

} // namespace detail

/// Which field of a record lies in which column. Said once, it drives insert, update and reading.
template <typename Record>
class Table {
public:
    struct Column {
        QString name;
        std::variant<int Record::*, bool Record::*, double Record::*,
                     std::optional<double> Record::*, QString Record::*, QDateTime Record::*>
            field;
    };

    /// The row id needs no mention. The `readOnly` columns are those that some queries join in.
    Table(QString name, QList<Column> columns, const QList<Column>& readOnly = {})
        : _name(std::move(name)), _written(std::move(columns)), _read(_written + readOnly)
    {
        QStringList names;
        for (const Column& column : std::as_const(_written))
            names.append(column.name);
        _insert = detail::insertStatement(_name, names);
        _update = detail::updateStatement(_name, names);
        if constexpr (HasRowId<Record>)
            _read.append({QStringLiteral("id"), &Record::id});
    }

    [[nodiscard]] const QString& name() const { return _name; }

    /// Takes values().
    [[nodiscard]] const QString& insertStatement() const { return _insert; }

    /// Takes values(), then the row id.
    [[nodiscard]] QString updateStatement() const { return updateWhere(QStringLiteral("id = ?")); }

    /// Takes values(), then those of the condition.
    [[nodiscard]] QString updateWhere(const QString& condition) const
    {
        return _update + condition;
    }

    /// The same table, for an update that leaves the named columns alone.
    [[nodiscard]] Table without(const QStringList& names) const
    {
        QList<Column> kept = _written;
        kept.removeIf([&names](const Column& column) { return names.contains(column.name); });
        return {_name, kept};
    }

    [[nodiscard]] QVariantList values(const Record& record) const
    {
        QVariantList result;
        result.reserve(_written.size() + 1);
        for (const Column& column : _written) {
            std::visit([&](auto field) { result.append(detail::bindable(record.*field)); },
                       column.field);
        }
        return result;
    }

    /// A column that the query does not select leaves its field as in a new record.
    [[nodiscard]] Record read(const Row& row) const
    {
        Record record;
        for (const Column& column : _read) {
            if (const QVariant stored = row[column.name]; stored.isValid())
                std::visit([&](auto field) { detail::load(stored, record.*field); }, column.field);
        }
        if constexpr (requires { record.lastUpdate; }) {
            if (!record.lastUpdate.isValid() && row.contains(QStringLiteral("last_update")))
                record.lastUpdate = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        }
        return record;
    }

private:
    QString _name;
    QList<Column> _written;
    QList<Column> _read;
    QString _insert;
    QString _update;
};

} // namespace store
