/*
 * Checks how the data access objects read, write and commit against a test database. Reads run SQL
 * over the five rows of extramaster, while writes go to zonemaster and are read back by a plain
 * query or a getter. The transaction test gathers what the commit and rollback hooks say in one
 * list, so that it can compare the order in which they ran as well as what was stored.
 */
#include "store/BaseDAO.h"

#include "store/DatabaseError.h"
#include "store/DbTransaction.h"
#include "store/QueryTest.h"
#include "store/SqlDate.h"
#include "store/competition/Zone.h"
#include "store/reference/Extra.h"

namespace store {
namespace {

using DataAccess = QueryTest;

TEST_F(DataAccess, ListsAllRowsOrASliceOfThem)
{
    const ExtraDao dao;
    const QString sql = "SELECT * FROM extramaster ORDER BY id";
    // The two numbers are a start offset and an end, not a count: of the ids 1 to 5, 1 and 3 give
    // 2 and 3. An end of 0 sets no limit and gives all five, even with a start of 1.
    EXPECT_EQ(each(dao.getList(sql, {}, 1, 3), &Extra::id), "2, 3");
    EXPECT_EQ(dao.getList(sql, {}, 1, 0).size(), 5);
}

TEST_F(DataAccess, FindsAnItemOnlyWhenItIsTheOnlyOne)
{
    const ExtraDao dao;
    const QString sql = "SELECT * FROM extramaster WHERE id > ?";
    // Ids above 3 are 4 and 5, and two matches count as none found; above 4 only 5 is left, and
    // above 5 nothing is.
    EXPECT_FALSE(dao.getItem(sql, 3));
    EXPECT_EQ(dao.getItem(sql, 4), dao.getExtra(5));
    EXPECT_FALSE(dao.getItem(sql, 5));
    EXPECT_EQ(dao.getItemByName("SELECT * FROM extramaster WHERE id = 2").value().shortName, "NB");
}

TEST_F(DataAccess, CountsChangedRowsAndNeverReusesAnId)
{
    ZoneDao dao;
    EXPECT_EQ(saved(dao, Zone()).id, 1);
    EXPECT_EQ(dao.executeUpdate("DELETE FROM zonemaster WHERE id = ?", {2}), 0);
    EXPECT_EQ(dao.executeUpdate("DELETE FROM zonemaster WHERE id = ?", {1}), 1);
    // Row 1 held the highest id and is gone, yet the next row gets 2.
    EXPECT_EQ(saved(dao, Zone()).id, 2);
}

TEST_F(DataAccess, StoresDatesInUtcAndReadsNoUpdateAsTheEpoch)
{
    ZoneDao dao;
    saved(dao, Zone{.lastUpdate =
                        QDateTime::fromString("2026-01-01T03:04:05.060+05:30", Qt::ISODateWithMs)});
    // 03:04 at five and a half hours ahead of UTC is 21:34 on the day before, so the year changes
    // too.
    EXPECT_EQ(dao.getValue("SELECT last_update FROM zonemaster").toString(),
              "2025-12-31 21:34:05.060");
    EXPECT_EQ(dao.getZone(saved(dao, Zone()).id).value().lastUpdate,
              QDateTime::fromSecsSinceEpoch(0));
}

TEST(StoredMoment, IsReadInTheFormThatIsWrittenAndInShorterOnes)
{
    const QDateTime moment({2025, 12, 31}, {21, 34, 5, 60}, Qt::UTC);
    const struct {
        const char* stored;
        QDateTime read;
    } cases[] = {
        {"2025-12-31 21:34:05.060", moment},
        {"2025-12-31 21:34:05", moment.addMSecs(-60)},
        {"2025-12-31 21:34", moment.addMSecs(-5060)},
        {"2024-02-29 00:00:00.000", QDateTime({2024, 2, 29}, {}, Qt::UTC)},
        {"2025-02-29 00:00:00.000", QDateTime()},
        {"2025-1x-31 21:34:05.060", QDateTime()},
        {"", QDateTime()},
    };
    for (const auto& [stored, read] : cases) {
        EXPECT_EQ(fromSqlDate(stored), read) << stored;
        EXPECT_EQ(fromSqlDate(stored).isValid(), read.isValid()) << stored;
    }
    EXPECT_EQ(fromSqlDate(toSqlDate(moment.toLocalTime())), moment);
}

TEST_F(DataAccess, ThrowsForABadStatementAndForAMissingHook)
{
    EXPECT_THROW(ZoneDao().executeUpdate("DELETE FROM pavilion"), DatabaseError);
    EXPECT_THAT([] { (void)BaseDAO<Zone>().getList("SELECT 1"); },
                testing::ThrowsMessage<platform::Error>(
                    "You need to override processRow() in your concrete DAO"));
}

TEST_F(DataAccess, KeepsOnlyWhatEveryTransactionAroundItCommits)
{
    QStringList heard;
    const auto write = [&heard](DbTransaction& transaction, const QString& name) {
        saved(ZoneDao(), Zone{.name = name});
        DbTransaction::afterCommit([&heard, name] { heard.append("kept " + name); });
        transaction.onRollback([&heard, name] { heard.append("lost " + name); });
    };
    {
        DbTransaction outer;
        write(outer, "North");
        {
            DbTransaction abandoned;
            write(abandoned, "South");
        }
        outer.commit();
    }
    {
        DbTransaction abandoned;
        DbTransaction inner;
        write(inner, "East");
        inner.commit();
    }
    // South is lost as its block ends, before the outer commit keeps North. East's inner commit
    // counts for nothing once the transaction around it is abandoned.
    EXPECT_EQ(heard.join(", "), "lost South, kept North, lost East");
    database.reopen();
    EXPECT_EQ(each(ZoneDao().getZones(), &Zone::name), "North");
}

} // namespace
} // namespace store
