/*
 * Maps the groundmaster table to Ground records and lists the grounds by name.
 */
#include "store/competition/Ground.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// Column names mix two styles, such as last_update and pitchType. Each string must match the
// table's own column, so a rename has to be made in the database as well. The id has no entry
// here.
const Table<Ground> grounds{"groundmaster",
                            {
                                {"name", &Ground::name},
                                {"association_name", &Ground::associationName},
                                {"contactPerson", &Ground::contactPerson},
                                {"address", &Ground::address},
                                {"city", &Ground::city},
                                {"country", &Ground::country},
                                {"phone", &Ground::phone},
                                {"boundary", &Ground::boundary},
                                {"pitchType", &Ground::pitchType},
                                {"outFieldType", &Ground::outFieldType},
                                {"bowlingend1", &Ground::bowlingEnd1},
                                {"bowlingend2", &Ground::bowlingEnd2},
                                {"last_update", &Ground::lastUpdate},
                            }};

} // namespace

// Hands the base class the mapping above, which ties its general operations to groundmaster.
GroundDao::GroundDao() : TableDao(grounds) {}

QList<Ground> GroundDao::getGrounds() const
{
    // Grounds that share a name come in no fixed order.
    return getList(u"SELECT * FROM groundmaster ORDER BY name"_s);
}

} // namespace store
