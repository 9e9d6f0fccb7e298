#include "store/competition/Zone.h"

#include "platform/Clock.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<Zone> zones{"zonemaster",
                        {
                            {"name", &Zone::name},
                            {"description", &Zone::description},
                            {"status", &Zone::status},
                            {"last_update", &Zone::lastUpdate},
                        }};

} // namespace

ZoneDao::ZoneDao() : TableDao(zones) {}

QList<Zone> ZoneDao::getZones() const
{
    return getList(u"SELECT * FROM zonemaster ORDER BY name"_s);
}

Zone ZoneDao::getDefaultZone()
{
    Zone zone{.name = u"DEFAULT"_s,
              .description = u"DEFAULT ZONE"_s,
              .status = Zone::STATUS_INACTIVE,
              .lastUpdate = platform::now()};
    const auto stored = getFirst(u"SELECT * FROM zonemaster WHERE name = ?"_s, {zone.name});
    return stored ? *stored : create(zone);
}

} // namespace store
