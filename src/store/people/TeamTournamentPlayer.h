/*
 * Declares the record of a squad member, the DAO that reads and stores it, and a manager that
 * offers a chosen part of the DAO. A caller who looks up a member by person and side gets a plain
 * record, while a lookup by id gives an optional.
 */
#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A person's place in a side's squad for one edition.
struct TeamTournamentPlayer : WithStatus {
    int id = 0;
    int personId = 0;
    int teamTournamentId = 0;
    bool isPlayerCaptain = false;
    bool isPlayerWicketKeeper = false;
    bool isPlayerSubstitute = false;
    bool isPlayerTwelthMan = false;
    bool teamPlayerStatus = false;
    QDateTime lastUpdate;

    // Compares the WithStatus part and lastUpdate as well, so two records that differ just in
    // their time of change are unequal.
    bool operator==(const TeamTournamentPlayer&) const = default;
};

class TeamTournamentPlayerDao : public TableDao<TeamTournamentPlayer> {
public:
    TeamTournamentPlayerDao();

    [[nodiscard]] std::optional<TeamTournamentPlayer> getTeamTourPlayer(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<TeamTournamentPlayer> getTeamTourPlayers() const;

    /// An empty record when the person is not in the squad.
    [[nodiscard]] TeamTournamentPlayer getTeamTourPlayerByPersonTeamTour(int personId,
                                                                         int teamTourId) const;
};

// Inherits privately, so callers reach just the methods named below. A new DAO method stays hidden
// here until it gets a using line.
class TeamTournamentPlayerManager : TeamTournamentPlayerDao {
public:
    using TeamTournamentPlayerDao::create;
    using TeamTournamentPlayerDao::getTeamTourPlayer;
    using TeamTournamentPlayerDao::getTeamTourPlayerByPersonTeamTour;
    using TeamTournamentPlayerDao::getTeamTourPlayers;
    using TeamTournamentPlayerDao::saveOrUpdate;
    using TeamTournamentPlayerDao::update;
};

} // namespace store
