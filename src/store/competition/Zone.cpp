/*
 * Maps the zonemaster table to Zone records, lists them by name and supplies the default zone.
 */
#include "store/competition/Zone.h"

#include "store/competition/DefaultRow.h"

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
    // The lambda is called only when no zone named DEFAULT is stored. It gives just the
    // description, as defaultRow sets the name, status and time before storing the row.
    return defaultRow(*this, zones, [] { return Zone{.description = u"DEFAULT ZONE"_s}; });
}

} // namespace store
