/*
 * Declares the team record, the DAO that reads it and a manager that exposes a chosen part of that
 * DAO.
 */
#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A team, whatever it is entered in.
struct Team : WithStatus {
    int id = 0;
    QString name;
    int associationId = 0;
    QString affiliation;
    QString status;
    QString flag;
    bool isDummy = false;
    bool isForiegnTeam = false;
    QDateTime lastUpdate;

    // Compares every field, lastUpdate included, so two copies of a team that differ only in when
    // they were written are unequal.
    bool operator==(const Team&) const = default;
};

class TeamDao : public TableDao<Team> {
public:
    TeamDao();

    [[nodiscard]] std::optional<Team> getTeam(int id) const { return getById(id); }
    [[nodiscard]] QList<Team> getTeams() const;

    /// None unless exactly one team has the name.
    [[nodiscard]] std::optional<Team> getTeamByName(const QString& name) const;
};

// Private inheritance keeps the rest of the DAO out of callers' reach; an operation becomes public
// only through a using line.
class TeamManager : TeamDao {
public:
    using TeamDao::create;
    using TeamDao::getTeam;
    using TeamDao::getTeamByName;
    using TeamDao::getTeams;
    using TeamDao::saveOrUpdate;
    using TeamDao::update;
};

} // namespace store
