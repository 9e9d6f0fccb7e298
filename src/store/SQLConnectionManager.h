#pragma once

#include "store/Connection.h"

#include <memory>

namespace store {

/// The process-wide registry of open connections.
class SQLConnectionManager {
public:
    /// The key of the application's one connection.
    static inline const QString KEY = QStringLiteral("orbel");

    /// The connection registered under the key, or none.
    [[nodiscard]] static std::shared_ptr<Connection> getConnection(const QString& key = KEY);

    static void setConnection(const QString& key, std::shared_ptr<Connection> connection);
};

/// The connection itself. Throws DatabaseError when there is none.
[[nodiscard]] Connection& requireOpen(const std::shared_ptr<Connection>& connection);

} // namespace store
