/*
 * Holds the shared connections by key in one map, and turns a missing one into an exception for
 * callers that need it.
 */
#include "store/SQLConnectionManager.h"

#include "store/DatabaseError.h"

namespace store {
namespace {

auto& registry()
{
    static QHash<QString, std::shared_ptr<Connection>> connections;
    return connections;
}

} // namespace

std::shared_ptr<Connection> SQLConnectionManager::getConnection(const QString& key)
{
    // An unknown key gives a null pointer and, unlike operator[], adds no entry.
    return registry().value(key);
}

void SQLConnectionManager::setConnection(const QString& key, std::shared_ptr<Connection> connection)
{
    registry()[key] = std::move(connection);
}

Connection& requireOpen(const std::shared_ptr<Connection>& connection)
{
    if (!connection)
        throw DatabaseError(QStringLiteral("The database is not open."));
    return *connection;
}

} // namespace store
