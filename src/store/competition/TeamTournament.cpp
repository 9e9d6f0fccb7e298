/*
 * Maps the teamtournament table to TeamTournament records, lists them and finds the entry that
 * joins a given team to a given edition.
 */
#include "store/competition/TeamTournament.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<TeamTournament> sides{"teamtournament",
                                  {
                                      {"team_id", &TeamTournament::teamId},
                                      {"calendar_id", &TeamTournament::calendarId},
                                      {"division_id", &TeamTournament::divisionId},
                                      {"zone_id", &TeamTournament::zoneId},
                                      {"status", &TeamTournament::status},
                                      {"is_dummy", &TeamTournament::isDummy},
                                      {"last_update", &TeamTournament::lastUpdate},
                                  }};

} // namespace

TeamTournamentDao::TeamTournamentDao() : TableDao(sides) {}

QList<TeamTournament> TeamTournamentDao::getTeamTournaments() const
{
    // Rows with an equal last_update come in no fixed order.
    return getList(u"SELECT * FROM teamtournament ORDER BY last_update"_s);
}

TeamTournament TeamTournamentDao::getTeamTourByTeamTourCal(int calendarId, int teamId) const
{
    // The values are bound by position, calendar before team; both are ints, so swapping them
    // would compile and look up the wrong pair. There is no ORDER BY, so the query itself does not
    // say which of several matching rows comes first.
    return getFirstOrEmpty(u"SELECT * FROM teamtournament WHERE calendar_id = ? AND team_id = ?"_s,
                           {calendarId, teamId});
}

} // namespace store
