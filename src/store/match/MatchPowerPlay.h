/*
 * Declares the record of a power play, its DAO, and a manager that exposes a chosen part of that
 * DAO.
 */
#pragma once

#include "store/TableDao.h"

namespace store {

/// A run of overs in which a side bats under fielding restrictions.
struct MatchPowerPlay {
    int id = 0;
    int matchId = 0;
    int teamId = 0;
    int startOver = 0;
    int endOver = 0;
    QDateTime lastUpdate;

    // Compares id and lastUpdate too, so equal overs alone do not make two records equal.
    bool operator==(const MatchPowerPlay&) const = default;
};

class MatchPowerPlayDao : public TableDao<MatchPowerPlay> {
public:
    MatchPowerPlayDao();

    void deletePowerPlay(int id);
    [[nodiscard]] QList<MatchPowerPlay> getPowerPlay(int matchId, int teamId) const;
};

// Inherits privately: a caller reaches the methods named below and nothing else of the DAO or of
// TableDao.
class MatchPowerPlayManager : MatchPowerPlayDao {
public:
    using MatchPowerPlayDao::create;
    using MatchPowerPlayDao::deletePowerPlay;
    using MatchPowerPlayDao::getPowerPlay;
    using MatchPowerPlayDao::saveOrUpdate;
    using MatchPowerPlayDao::update;
};

} // namespace store
