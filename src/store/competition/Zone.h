#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A region in which teams are entered.
struct Zone : WithStatus {
    int id = 0;
    QString name;
    QString description;
    QString status;
    QDateTime lastUpdate;

    bool operator==(const Zone&) const = default;
};

class ZoneDao : public TableDao<Zone> {
public:
    ZoneDao();

    [[nodiscard]] std::optional<Zone> getZone(int id) const { return getById(id); }
    [[nodiscard]] QList<Zone> getZones() const;

    /// The zone named "DEFAULT", created on first use.
    Zone getDefaultZone();
};

class ZoneManager : ZoneDao {
public:
    using ZoneDao::create;
    using ZoneDao::getDefaultZone;
    using ZoneDao::getZone;
    using ZoneDao::getZones;
    using ZoneDao::saveOrUpdate;
    using ZoneDao::update;
};

} // namespace store
