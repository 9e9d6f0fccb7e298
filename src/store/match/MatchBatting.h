#pragma once

#include "store/TableDao.h"

namespace delivery {
struct Player;
struct Transaction;
} // namespace delivery

namespace store {

/// A batsman's line on the scorecard of one innings.
struct MatchBatting {
    int id = 0;
    int matchId = 0;
    int teamId = 0;
    QString batsmanTeamName;
    int batsmanID = 0;
    QString BatsmanName;
    int battingOrderNo = 0;
    int runsScored = 0;
    int ballfaced = 0;
    double strikeRate = 0;
    int dismissalType = 0;
    QString dismissal;
    QString teamAgainstName;
    int bowlerID = 0;
    QString bowlerName;
    int fielderID = 0;
    QString fielderName;
    std::optional<double> dismissedOnOver;
    int dismissedOnBallID = 0;
    QString bowlingEnd;
    /// The side's total when he was out.
    int teamScore = 0;
    int wicketNumber = 0;
    int dotBalls = 0;
    int singles = 0;
    int twos = 0;
    int threes = 0;
    int fours = 0;
    int sixes = 0;
    QDateTime batsmanInTime;
    QDateTime batsmanOutTime;
    /// Whole minutes at the crease.
    QString duration;
    int umpireID = 0;
    QString umpireName;
    QString umpireEnd;
    bool isThirdUmpireDecision = false;
    int thirdUmpireID = 0;
    QString thirdUmpireName;
    QString remarks;
    int innings = 0;
    int session = 0;
    int day = 0;
    QDateTime lastUpdate;

    /// The dismissal as a scorecard words it, such as " c Smith b Jones".
    [[nodiscard]] QString status() const;

    bool operator==(const MatchBatting&) const = default;
};

class MatchBattingDao : public TableDao<MatchBatting> {
public:
    MatchBattingDao();

    /// Rewrites the figures, and leaves the dismissal and the times as they are stored.
    MatchBatting& updateExcludeDissmissal(MatchBatting& batting);

    void remove(int matchId, int battingTeamId, int batsmanId, int innings);

    /// Gives the new player the old batsman's row of the transaction's innings.
    void updateBatsmen(const delivery::Transaction& transaction, int oldBatsmanId,
                       const delivery::Player& newPlayer);

    /// An empty record when he has not batted in the innings.
    [[nodiscard]] MatchBatting getBattingDetailByPlyInnings(int batsmanId, int matchId,
                                                            int battingTeamId, int innings) const;

    [[nodiscard]] QList<MatchBatting> getBattingDetailByPlyId(int batsmanId, int matchId,
                                                              int battingTeamId) const;
    [[nodiscard]] QList<MatchBatting> getScorecardDetails(int matchId, int innings) const;
    [[nodiscard]] QList<MatchBatting> getScorecardDetailsByTeam(int matchId, int battingTeamId,
                                                                int innings) const;
    [[nodiscard]] std::optional<MatchBatting> getmatchBattingDetail(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<MatchBatting> getmatchBattingDetails() const;

    /// The four highest scorers.
    [[nodiscard]] QList<MatchBatting> matchBattingForMatchSummary(int matchId, int innings) const;

    /// Those who are not out.
    [[nodiscard]] QList<MatchBatting> getTwoBatsman(int matchId, int battingTeamId) const;

    /// Innings 0 means every innings, here and in the other operations "ByInnings".
    [[nodiscard]] RawRows getBatsmenByInnings(int matchId, int battingTeamId, int innings) const;

    /// For each score off the bat ("RunTypes"), its balls ("RunTypeCount") and runs
    /// ("RunTypeScore"). Wides, byes and leg byes are left out. "ByBowler", striker 0 means every
    /// striker.
    [[nodiscard]] RawRows getRunsTypeByInnings(int matchId, int battingTeamId, int innings) const;

    [[nodiscard]] RawRows getRunsTypeByStriker(int matchId, int battingTeamId, int innings,
                                               int strikerId) const;
    [[nodiscard]] RawRows getRunsTypeByBowler(int matchId, int battingTeamId, int innings,
                                              int strikerId, int bowlerId) const;

    /// For each of the same balls, its runs ("RunTypes") and where it went ("xaxis", "yaxis").
    [[nodiscard]] RawRows getShotPositionByInnings(int matchId, int battingTeamId,
                                                   int innings) const;

    [[nodiscard]] RawRows getShotPositionByStriker(int matchId, int battingTeamId, int innings,
                                                   int strikerId) const;
    [[nodiscard]] RawRows getShotPositionByBowler(int matchId, int battingTeamId, int innings,
                                                  int strikerId, int bowlerId) const;

    /// For each sector ("SectorTypes"), its balls ("RunTypeCount") and runs ("RunTypeScore").
    [[nodiscard]] RawRows getSectorByInnings(int matchId, int battingTeamId, int innings) const;

    [[nodiscard]] RawRows getSectorByStriker(int matchId, int battingTeamId, int innings,
                                             int strikerId) const;
    [[nodiscard]] RawRows getSectorByBowler(int matchId, int battingTeamId, int innings,
                                            int strikerId, int bowlerId) const;
};

class MatchBattingManager : MatchBattingDao {
public:
    using MatchBattingDao::create;
    using MatchBattingDao::getBatsmenByInnings;
    using MatchBattingDao::getBattingDetailByPlyId;
    using MatchBattingDao::getmatchBattingDetail;
    using MatchBattingDao::getmatchBattingDetails;
    using MatchBattingDao::getRunsTypeByBowler;
    using MatchBattingDao::getRunsTypeByInnings;
    using MatchBattingDao::getRunsTypeByStriker;
    using MatchBattingDao::getScorecardDetails;
    using MatchBattingDao::getSectorByBowler;
    using MatchBattingDao::getSectorByInnings;
    using MatchBattingDao::getSectorByStriker;
    using MatchBattingDao::getShotPositionByBowler;
    using MatchBattingDao::getShotPositionByInnings;
    using MatchBattingDao::getShotPositionByStriker;
    using MatchBattingDao::getTwoBatsman;
    using MatchBattingDao::remove;
    using MatchBattingDao::saveOrUpdate;
    using MatchBattingDao::update;

    [[nodiscard]] MatchBattingDao& dao() { return *this; }
};

} // namespace store
