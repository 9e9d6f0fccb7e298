#pragma once

#include "store/TableDao.h"

namespace store {

/// A bowler's figures in one innings.
struct MatchBowling {
    int id = 0;
    int matchId = 0;
    int bowlingTeamID = 0;
    QString bowlingTeamName;
    int bowlerID = 0;
    QString bowlerName;
    /// 3.4 is three overs and four fair balls.
    double oversBowled = 0;
    int runsConceded = 0;
    int ballsBowled = 0;
    int maidens = 0;
    int wickets = 0;
    int wides = 0;
    int noBalls = 0;
    double economyRate = 0;
    int dotBalls = 0;
    int singles = 0;
    int twos = 0;
    int threes = 0;
    int fours = 0;
    int sixes = 0;
    int innings = 0;
    int session = 0;
    int day = 0;
    QDateTime lastUpdate;

    bool operator==(const MatchBowling&) const = default;
};

class MatchBowlingDao : public TableDao<MatchBowling> {
public:
    MatchBowlingDao();

    void remove(int matchId, int bowlingTeamId, int bowlerId, int innings);

    /// An empty record when he has not bowled in the innings.
    [[nodiscard]] MatchBowling getBowlingDetailByPlyInnings(int matchId, int bowlingTeamId,
                                                            int bowlerId, int innings) const;

    [[nodiscard]] QList<MatchBowling> getBowlingDetailByPlyId(int matchId, int bowlingTeamId,
                                                              int bowlerId) const;
    [[nodiscard]] QList<MatchBowling> getScorecardDetailsByTeam(int matchId, int bowlingTeamId,
                                                                int innings) const;
    [[nodiscard]] std::optional<MatchBowling> getmatchBowlingDetail(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<MatchBowling> getmatchBowlingDetails() const;
    [[nodiscard]] MatchBowling getBowlerDetails(int bowlerId, int matchId, int bowlingTeamId) const;

    /// Those who have bowled a fair ball, in the order in which they came on.
    [[nodiscard]] QList<MatchBowling> getSCBowlingDetails(int matchId, int innings) const;

    /// The four who took the most wickets.
    [[nodiscard]] QList<MatchBowling> matchBowlingForMatchSummary(int matchId, int innings) const;

    /// Innings 0 means every innings.
    [[nodiscard]] RawRows getBowlerByInnings(int matchId, int bowlingTeamId, int innings) const;

    /// The bowler's balls, each with its over, counted from 1, under the key "over".
    [[nodiscard]] RawRows getBowlerSpellByInnings(int matchId, int bowlerId, int innings) const;

    /// The same, with one ball for each over.
    [[nodiscard]] RawRows getBowlerSpell(int matchId, int bowlerId, int innings) const;

    /// One row with a total of an over, counted from 1: "totalRuns", "wkts", "wides" or "nb".
    [[nodiscard]] RawRows getToatlRunsBySpell(int matchId, int innings, int over) const;

    [[nodiscard]] RawRows getToatlWktsBySpell(int matchId, int innings, int over) const;
    [[nodiscard]] RawRows getToatlWidesBySpell(int matchId, int innings, int over) const;
    [[nodiscard]] RawRows getToatlNBBySpell(int matchId, int innings, int over) const;
};

class MatchBowlingManager : MatchBowlingDao {
public:
    using MatchBowlingDao::create;
    using MatchBowlingDao::getBowlerByInnings;
    using MatchBowlingDao::getBowlerDetails;
    using MatchBowlingDao::getBowlerSpell;
    using MatchBowlingDao::getBowlerSpellByInnings;
    using MatchBowlingDao::getBowlingDetailByPlyId;
    using MatchBowlingDao::getmatchBowlingDetail;
    using MatchBowlingDao::getmatchBowlingDetails;
    using MatchBowlingDao::getSCBowlingDetails;
    using MatchBowlingDao::getToatlNBBySpell;
    using MatchBowlingDao::getToatlRunsBySpell;
    using MatchBowlingDao::getToatlWidesBySpell;
    using MatchBowlingDao::getToatlWktsBySpell;
    using MatchBowlingDao::remove;
    using MatchBowlingDao::saveOrUpdate;
    using MatchBowlingDao::update;
};

} // namespace store
