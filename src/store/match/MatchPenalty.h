#pragma once

#include "store/TableDao.h"

namespace store {

/// Penalty runs awarded to a side. It has no id: its match and its ball identify it.
struct MatchPenalty {
    int matchId = 0;
    /// The row id of the ball that it came with; 0 when it came with none.
    int ballId = 0;
    int innings = 0;
    double overNo = 0;
    int battingTeamId = 0;
    QString battingTeam;
    QDateTime penaltyTime;
    QString penaltyReason;
    int penaltyRuns = 0;
    QDateTime lastUpdate;

    bool operator==(const MatchPenalty&) const = default;
};

class MatchPenaltyDao : public TableDao<MatchPenalty> {
public:
    MatchPenaltyDao();

    /// Rewrites the penalty of a ball; one without a ball is always added.
    MatchPenalty& saveOrUpdate(MatchPenalty& penalty);

    MatchPenalty& update(MatchPenalty& penalty);
    void remove(int matchId, int ballId);
    [[nodiscard]] QList<MatchPenalty> getPenalties(int matchId, const QString& battingTeam) const;
    [[nodiscard]] int getTotalPenalty(int matchId, int innings) const;
    [[nodiscard]] std::optional<MatchPenalty> getPenaltyByBallId(int matchId, int ballId) const;
};

class MatchPenaltyManager : MatchPenaltyDao {
public:
    using MatchPenaltyDao::create;
    using MatchPenaltyDao::getPenalties;
    using MatchPenaltyDao::getPenaltyByBallId;
    using MatchPenaltyDao::getTotalPenalty;
    using MatchPenaltyDao::remove;
    using MatchPenaltyDao::saveOrUpdate;
    using MatchPenaltyDao::update;
};

} // namespace store
