#pragma once

#include "store/BaseDAO.h"
#include "store/Table.h"

namespace store {

/// A data-access object that writes and reads by its record's Table, and is left with its queries.
template <typename Record>
class TableDao : public BaseDAO<Record> {
public:
    /// Inserts the record, which takes the id of its new row.
    Record& create(Record& record)
    {
        [[maybe_unused]] const int id =
            this->createItem(_table->insertStatement(), _table->values(record));
        if constexpr (HasRowId<Record>)
            record.id = id;
        return record;
    }

    Record& update(Record& record) requires HasRowId<Record> { return rewrite(*_updated, record); }

    Record& saveOrUpdate(Record& record) requires HasRowId<Record>
    {
        return record.id > 0 ? update(record) : create(record);
    }

protected:
    explicit TableDao(const Table<Record>& table) : TableDao(table, table) {}

    /// For a record of which an update rewrites only some columns.
    TableDao(const Table<Record>& table, const Table<Record>& updated)
        : _table(&table), _updated(&updated)
    {}

    Record& rewrite(const Table<Record>& columns, Record& record)
    {
        this->executeUpdate(columns.updateStatement(), columns.values(record) << record.id);
        return record;
    }

    [[nodiscard]] std::optional<Record> getById(int id) const
    {
        return this->getItem(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(_table->name()),
                             id);
    }

    [[nodiscard]] Record processRow(const Row& row) const override { return _table->read(row); }

private:
    const Table<Record>* _table;
    const Table<Record>* _updated;
};

} // namespace store
