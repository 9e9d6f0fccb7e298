#pragma once

#include "platform/Clock.h"
#include "store/BaseDAO.h"
#include "support/DatabaseTest.h"
#include "support/QueryPlans.h"

namespace store {

/// The base of the tests of queries. Besides what it asks itself, each fails if one of its
/// look-ups would read through a whole table that grows with the matches stored.
class QueryTest : public support::DatabaseTest {
protected:
    void TearDown() override { EXPECT_THAT(support::wholeTableReads(), testing::IsEmpty()); }

    template <typename Dao, typename Record>
    static Record saved(Dao&& dao, Record record)
    {
        return dao.saveOrUpdate(record);
    }

    /// One field of each record, as "a, b, c".
    template <typename Record, typename Field>
    static QString each(const QList<Record>& records, Field Record::*field)
    {
        QStringList texts;
        for (const Record& record : records)
            texts.append(QVariant(record.*field).toString());
        return texts.join(", ");
    }

    /// Some columns of each row, as "a 1, b 2".
    static QString each(const RawRows& rows, const QStringList& keys)
    {
        QStringList texts;
        for (const QVariantMap& row : rows) {
            QStringList values;
            for (const QString& key : keys)
                values.append(row.value(key, "?").toString());
            texts.append(values.join(' '));
        }
        return texts.join(", ");
    }

    /// Noon, local time.
    static QDateTime day(int year, int month, int dayOfMonth)
    {
        return {QDate(year, month, dayOfMonth), QTime(12, 0)};
    }

    const QDateTime earlier = day(2026, 3, 1);
    const QDateTime later = day(2026, 3, 2);
    platform::FixedClock clock{day(2026, 6, 15)};
};

} // namespace store
