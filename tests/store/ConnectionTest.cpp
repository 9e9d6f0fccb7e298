#include "store/DbTransaction.h"
#include "support/DatabaseTest.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <chrono>
#include <latch>
#include <thread>

namespace {

using namespace std::chrono_literals;

class Connection : public support::DatabaseTest {};

/// Another program that reads the whole file, as a copy of it does, for as long as it takes.
void readFor(const QString& path, std::chrono::milliseconds taking, std::latch& reading)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "reader");
        other.setDatabaseName(path);
        other.setConnectOptions("QSQLITE_OPEN_READONLY");
        other.open();
        QSqlQuery query(other);
        query.exec("BEGIN");
        query.exec("SELECT COUNT(*) FROM sqlite_master");
        query.next();
        reading.count_down();
        std::this_thread::sleep_for(taking);
        query.finish();
        query.exec("COMMIT");
    }
    QSqlDatabase::removeDatabase("reader");
}

TEST_F(Connection, ACommitWaitsForAProgramThatIsReadingTheFile)
{
    // A copy of a large file reads it for longer than a tap should wait, but not for seconds.
    std::latch reading(1);
    std::thread copy(readFor, database.path(), 1500ms, std::ref(reading));
    reading.wait();

    const auto connection = store::SQLConnectionManager::getConnection();
    EXPECT_NO_THROW({
        store::DbTransaction ball(store::DbTransaction::Purpose::Writing, connection);
        connection->execute("INSERT INTO syncsettings (sc_url) VALUES ('stored')");
        ball.commit();
    });
    copy.join();
    EXPECT_EQ(support::TemporaryDatabase::query("SELECT sc_url FROM syncsettings").size(), 1);
}

} // namespace
