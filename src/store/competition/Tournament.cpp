/*
 * Maps the tournamentmaster table to Tournament records and lists them by name.
 */
#include "store/competition/Tournament.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// Holds just the competition's own columns. Dates and results belong to its editions, which refer
// back to it through their tournament_id.
const Table<Tournament> tournaments{"tournamentmaster",
                                    {
                                        {"name", &Tournament::name},
                                        {"group_id", &Tournament::groupId},
                                        {"tour_category_id", &Tournament::tourCategoryId},
                                        {"level_id", &Tournament::levelId},
                                        {"status", &Tournament::status},
                                        {"last_update", &Tournament::lastUpdate},
                                    }};

} // namespace

TournamentDao::TournamentDao() : TableDao(tournaments) {}

QList<Tournament> TournamentDao::getTournaments() const
{
    // Tournaments that share a name come in no fixed order.
    return getList(u"SELECT * FROM tournamentmaster ORDER BY name"_s);
}

} // namespace store
