/*
 * Declares the record of a stoppage, the DAO that queries it, and a manager that narrows what
 * callers may use. The record keeps the names of sides, players and umpire beside their ids, so
 * reading one needs no join to other tables. The manager passes its single-record writes to
 * saveOrUpdate().
 */
#pragma once

#include "store/TableDao.h"

namespace store {

/// A stoppage of play, and who was in the middle when it came.
struct MatchInterruption {
    int id = 0;
    int matchId = 0;
    /// The number, not the row id, of the last ball before the stoppage.
    int ballID = 0;
    int teamID = 0;
    QString battingTeamName;
    int teamAgainstID = 0;
    QString bowlingTeamName;
    int strikerBatsmanID = 0;
    QString strikerBatsmanName;
    int nonStrikerBatsmanID = 0;
    QString nonStrikerBatsmanName;
    int bowlerID = 0;
    QString bowlerName;
    QString bowlingEnd;
    int umpireID = 0;
    QString umpireName;
    QString reasonForInterruption;
    // Both times are null until they are set, as a default QDateTime is.
    QDateTime startTime;
    QDateTime endTime;
    int innings = 0;
    int session = 0;
    int day = 0;
    QDateTime lastUpdate;

    // Compares all the fields, id and lastUpdate included, so two records of the same stoppage
    // differ once one of them has been given an id.
    bool operator==(const MatchInterruption&) const = default;
};

class MatchInterruptionDao : public TableDao<MatchInterruption> {
public:
    MatchInterruptionDao();

    void remove(int id);
    // Empty when no row has this id, unlike the list queries below, which answer an empty list.
    [[nodiscard]] std::optional<MatchInterruption> getMatchInterruption(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<MatchInterruption> getMatchInterruptionForMatch(int matchId) const;
    [[nodiscard]] QList<MatchInterruption> getMatchInterruptionByTeam(int matchId,
                                                                      int teamId) const;
    [[nodiscard]] QList<MatchInterruption> getMatchInterruptionByBatsman(int matchId, int teamId,
                                                                         int strikerId) const;
};

// The inheritance is private, so what TableDao offers is out of reach for callers unless it is
// named in a using line or wrapped here.
class MatchInterruptionManager : MatchInterruptionDao {
public:
    using MatchInterruptionDao::getMatchInterruption;
    using MatchInterruptionDao::getMatchInterruptionByBatsman;
    using MatchInterruptionDao::getMatchInterruptionByTeam;
    using MatchInterruptionDao::getMatchInterruptionForMatch;
    using MatchInterruptionDao::remove;
    using MatchInterruptionDao::saveOrUpdate;

    // Does the same as update(): both go to saveOrUpdate(), so the record and not the name of the
    // method called decides whether a row is added or rewritten.
    MatchInterruption& create(MatchInterruption& interruption)
    {
        return saveOrUpdate(interruption);
    }
    MatchInterruption& update(MatchInterruption& interruption)
    {
        return saveOrUpdate(interruption);
    }

    /// Saves each in turn, and returns them with their ids.
    QList<MatchInterruption> saveOrUpdateInterruptions(QList<MatchInterruption> list);
};

} // namespace store
