/*
 * Maps the teammaster table to Team records and finds teams by name or lists them all.
 */
#include "store/competition/Team.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// The strings are column names and must match the database letter for letter, is_foriegn_team
// included.
const Table<Team> teams{"teammaster",
                        {
                            {"name", &Team::name},
                            {"association_id", &Team::associationId},
                            {"affiliation", &Team::affiliation},
                            {"status", &Team::status},
                            {"flag", &Team::flag},
                            {"is_dummy", &Team::isDummy},
                            {"is_foriegn_team", &Team::isForiegnTeam},
                            {"last_update", &Team::lastUpdate},
                        }};

} // namespace

TeamDao::TeamDao() : TableDao(teams) {}

QList<Team> TeamDao::getTeams() const
{
    return getList(u"SELECT * FROM teammaster ORDER BY name"_s);
}

std::optional<Team> TeamDao::getTeamByName(const QString& name) const
{
    // The name is bound as a value, so quotes in it need no escaping. Two teams of the same name
    // give no result rather than an arbitrary one of them.
    return getItem(u"SELECT * FROM teammaster WHERE name = ?"_s, name);
}

} // namespace store
