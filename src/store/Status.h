#pragma once

#include <QString>

namespace store {

/// The base of a record that can be in or out of use: it names the two texts of that column.
struct WithStatus {
    static inline const QString STATUS_ACTIVE = QStringLiteral("Active");
    static inline const QString STATUS_INACTIVE = QStringLiteral("InActive");

    bool operator==(const WithStatus&) const = default;
};

} // namespace store
