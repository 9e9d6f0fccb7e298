#pragma once

#include "platform/Clock.h"
#include "store/TableDao.h"

namespace store {

/// The table's row named "DEFAULT". When there is none, `makeRecord` supplies the particulars of
/// one, which is stored as inactive.
template <typename Record>
Record defaultRow(TableDao<Record>& dao, const Table<Record>& table, std::invocable auto makeRecord)
{
    const QString name = QStringLiteral("DEFAULT");
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE name = ?").arg(table.name());
    if (const auto stored = dao.getFirst(sql, {name}))
        return *stored;

    Record record = makeRecord();
    record.name = name;
    record.status = Record::STATUS_INACTIVE;
    record.lastUpdate = platform::now();
    return dao.create(record);
}

} // namespace store
