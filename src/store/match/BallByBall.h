#pragma once

#include "store/BaseDAO.h"
#include "store/Table.h"

namespace delivery {
struct Player;
struct Transaction;
} // namespace delivery

namespace store {

/// One delivery as it is stored. Players are match players, and teams are sides.
struct BallByBall {
    int id = 0;
    int ballNo = 0;
    int matchId = 0;
    int teamId = 0;
    QString battingTeamName;
    int teamAgainstId = 0;
    QString bowlingTeamName;
    QString strikerBatsmanName;
    /// The overs after this ball, such as "3.4".
    QString overNo;
    bool isOverEnd = false;
    int strikerBatsmanID = 0;
    int strikerBatsmanBallFaced = 0;
    /// The striker's runs off this ball alone.
    int strikerBatsmanScore = 0;
    int nonStrikerBatsmanID = 0;
    int nonStrikerBatsmanBallFaced = 0;
    int nonStrikerBatsmanScore = 0;
    QString nonstrikerBatsmanName;
    int bowlerID = 0;
    QString bowlerName;
    int fielderID = 0;
    QString fielderName;
    QString bowlingEnd;
    double shotPositionXAxis = 0;
    double shotPositionYAxis = 0;
    bool isFairDelivery = false;
    QString chanceType;
    /// What the ball added to the total, penalty runs apart.
    int runsConceded = 0;
    bool isFOW = false;
    bool isOverstepping = false;
    int extraType1 = 0;
    /// The short name and the own runs of an extra are read from its kind, never written.
    QString extraType1Name;
    int extraType1Penalty = 0;
    int extraType1Runs = 0;
    int extraType2 = 0;
    QString extraType2Name;
    int extraType2Penalty = 0;
    int extraType2Runs = 0;
    int innings = 0;
    int session = 0;
    int day = 0;
    QDateTime lastUpdate;
    /// The side's total after this ball.
    int totalScore = 0;
    /// Filled only by the lists of wickets and of innings.
    int wicketNumber = 0;
    QString shotType;
    int sectorNo = 0;
    bool isStrikerChange = false;
    int chancePlayer = 0;
    int shortRuns = 0;

    bool operator==(const BallByBall&) const = default;
};

/// The runs and wickets of an innings' balls. Both are absent until a ball is bowled.
struct TotalScore {
    std::optional<int> score;
    std::optional<int> wickets;

    bool operator==(const TotalScore&) const = default;
};

[[nodiscard]] const Table<BallByBall>& ballByBallTable();

/// The SQL condition that a ball lies in an over; it takes overBounds(). Ordered `BY +id`, a query
/// of one innings goes straight to the over, where `BY id` would walk the whole innings.
inline const QString IN_OVER =
    QStringLiteral("CAST(over_no AS REAL) >= ? AND CAST(over_no AS REAL) < ? ");

/// The values for IN_OVER of an over counted from 0. Anything before the first over is part of it.
[[nodiscard]] QVariantList overBounds(int over);

/// Reads the stored balls; lists come in the order bowled. Only the delivery store adds to them.
class BallByBallDao : public BaseDAO<BallByBall> {
public:
    /// The balls of an over, which is counted from 0.
    [[nodiscard]] QList<BallByBall> getBallByBallOver(int matchId, int battingTeamId, int innings,
                                                      int over) const;

    /// Both ends are included.
    [[nodiscard]] QList<BallByBall> getBallByBallBetweenOvers(int matchId, int innings,
                                                              double fromOver, double toOver) const;

    /// The first ball with a greater over number, or an empty one.
    [[nodiscard]] BallByBall getBallByBallAfterOver(int matchId, int innings, double over) const;

    [[nodiscard]] TotalScore getTotalScore(int matchId, int innings) const;

    /// The balls on which wickets fell, in order. In each, the striker's id and name are those of
    /// the batsman who was out, at whichever end he stood.
    [[nodiscard]] QList<BallByBall> getFOWDetails(int matchId, int innings) const;

    /// Whether the player stood at either end for any ball of the innings.
    [[nodiscard]] bool getBatsmanExist(int matchId, int battingTeamId, int playerId,
                                       int innings) const;

    /// Gives the new player the old batsman's part in the balls of the transaction's innings.
    void updateBatsmen(const delivery::Transaction& transaction, int oldBatsmanId,
                       const delivery::Player& newPlayer);

    /// One ball of each innings, carrying the wickets of that innings in `wicketNumber`.
    [[nodiscard]] QList<BallByBall> getInnings(int matchId) const;

    [[nodiscard]] QList<BallByBall> getballByBallDetail(int matchId, int battingTeamId,
                                                        int fieldingTeamId, int strikerId,
                                                        int bowlerId) const;
    [[nodiscard]] QList<BallByBall> getballByBallDetails(int matchId, int innings) const;
    [[nodiscard]] QList<BallByBall> getballByBallDetailPlyDetails(int matchId, int battingTeamId,
                                                                  int strikerId) const;
    [[nodiscard]] QList<BallByBall> getBowlerdetails(int matchId, int fieldingTeamId,
                                                     int bowlerId) const;
    [[nodiscard]] QList<BallByBall> getballByBallTeamDetail(int matchId, int battingTeamId) const;
    [[nodiscard]] QList<BallByBall> getballByBallTeamAgainstDetail(int matchId,
                                                                   int fieldingTeamId) const;
    [[nodiscard]] QList<BallByBall> getOverDetails(int matchId, int fieldingTeamId, int over) const;
    [[nodiscard]] BallByBall getLastBallByBall(int matchId, int innings) const;

    /// One record, whose `strikerBatsmanScore` is all the runs that the striker has made.
    [[nodiscard]] QList<BallByBall> getballByBallByStrDetails(int strikerId) const;

protected:
    [[nodiscard]] BallByBall processRow(const Row& row) const override;
};

class BallByBallManager : BallByBallDao {
public:
    using BallByBallDao::getBallByBallAfterOver;
    using BallByBallDao::getBallByBallBetweenOvers;
    using BallByBallDao::getballByBallByStrDetails;
    using BallByBallDao::getballByBallDetail;
    using BallByBallDao::getballByBallDetailPlyDetails;
    using BallByBallDao::getballByBallDetails;
    using BallByBallDao::getBallByBallOver;
    using BallByBallDao::getballByBallTeamAgainstDetail;
    using BallByBallDao::getballByBallTeamDetail;
    using BallByBallDao::getBatsmanExist;
    using BallByBallDao::getBowlerdetails;
    using BallByBallDao::getFOWDetails;
    using BallByBallDao::getLastBallByBall;
    using BallByBallDao::getOverDetails;
    using BallByBallDao::getTotalScore;
};

} // namespace store
