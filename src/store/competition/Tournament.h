/*
 * Declares the tournament record, the DAO that reads it and a manager that exposes a chosen part
 * of that DAO.
 */
#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A competition, which is played in editions.
struct Tournament : WithStatus {
    int id = 0;
    QString name;
    int groupId = 0;
    int tourCategoryId = 0;
    int levelId = 0;
    QString status;
    QDateTime lastUpdate;

    // Compares every field, so a change to lastUpdate alone makes two copies unequal.
    bool operator==(const Tournament&) const = default;
};

class TournamentDao : public TableDao<Tournament> {
public:
    TournamentDao();

    [[nodiscard]] std::optional<Tournament> getTournament(int id) const { return getById(id); }
    [[nodiscard]] QList<Tournament> getTournaments() const;
};

// Private inheritance means that a DAO operation stays hidden from callers unless it is named
// below.
class TournamentManager : TournamentDao {
public:
    using TournamentDao::create;
    using TournamentDao::getTournament;
    using TournamentDao::getTournaments;
    using TournamentDao::saveOrUpdate;
    using TournamentDao::update;
};

} // namespace store
