#pragma once

#include "store/InitDatabase.h"
#include "store/SQLConnectionManager.h"
#include "support/Printers.h"

#include <QTemporaryDir>

namespace support {

/// While it lives, the registered database is a fresh one in a temporary folder.
class TemporaryDatabase {
public:
    TemporaryDatabase() { reopen(); }
    ~TemporaryDatabase()
    {
        store::SQLConnectionManager::setConnection(store::SQLConnectionManager::KEY, nullptr);
    }
    Q_DISABLE_COPY_MOVE(TemporaryDatabase)

    [[nodiscard]] QString path() const { return _folder.filePath(QStringLiteral("tallyo.db")); }

    /// Opens the file anew, as the next start would. Older data-access objects keep their
    /// connection.
    void reopen() const { store::InitDatabase(path()).initDatabase(); }

    /// Runs any statement, and returns its rows.
    static QList<QVariantMap> query(const QString& sql, const QVariantList& values = {})
    {
        QList<QVariantMap> rows;
        store::requireOpen(store::SQLConnectionManager::getConnection())
            .select(sql, values, [&rows](const store::Row& row) { rows.append(row.toMap()); });
        return rows;
    }

private:
    QTemporaryDir _folder;
};

/// The base of a test that needs a database. It is open before a derived fixture's members are
/// made.
class DatabaseTest : public testing::Test {
protected:
    TemporaryDatabase database;
};

} // namespace support
