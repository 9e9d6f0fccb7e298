#pragma once

#include "store/TableDao.h"

namespace store {

/// Where the two web services describe themselves.
struct SyncSettings {
    int id = 0;
    /// The synchronisation service.
    QString syncUrl;
    /// The live-score service.
    QString scUrl;

    bool operator==(const SyncSettings&) const = default;
};

class SyncSettingsDao : public TableDao<SyncSettings> {
public:
    SyncSettingsDao();

    /// The first row, or an empty record when the services are not configured.
    [[nodiscard]] SyncSettings getSettings() const;
};

} // namespace store
