#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A side: a team entered in an edition. Matches, squads and balls know a side by this id.
struct TeamTournament : WithStatus {
    int id = 0;
    int teamId = 0;
    int calendarId = 0;
    int divisionId = 0;
    int zoneId = 0;
    QString status;
    bool isDummy = false;
    QDateTime lastUpdate;

    bool operator==(const TeamTournament&) const = default;
};

class TeamTournamentDao : public TableDao<TeamTournament> {
public:
    TeamTournamentDao();

    [[nodiscard]] std::optional<TeamTournament> getTeamTournament(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<TeamTournament> getTeamTournaments() const;

    /// The team's entry in the edition, or an empty one.
    [[nodiscard]] TeamTournament getTeamTourByTeamTourCal(int calendarId, int teamId) const;
};

class TeamTournamentManager : TeamTournamentDao {
public:
    using TeamTournamentDao::create;
    using TeamTournamentDao::getTeamTourByTeamTourCal;
    using TeamTournamentDao::getTeamTournament;
    using TeamTournamentDao::getTeamTournaments;
    using TeamTournamentDao::saveOrUpdate;
    using TeamTournamentDao::update;
};

} // namespace store
