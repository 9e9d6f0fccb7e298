#pragma once

#include "delivery/BallCoordinates.h"
#include "delivery/Extra.h"
#include "delivery/Penalty.h"
#include "delivery/Player.h"
#include "delivery/Score.h"
#include "delivery/TransactionProcessor.h"

#include <array>

namespace delivery {

/// One delivery: what the scorer entered for it, and the state of the innings right after it.
struct Transaction {
    static inline const QString CHANCE_CATCH_DROPPED = QStringLiteral("Catch Dropped");
    static inline const QString CHANCE_MISSED_RUN_OUT = QStringLiteral("Missed Run Out");

    static constexpr TransactionProcessor processor{};

    /// As many runs as the pad's field for other runs takes.
    static constexpr int MOST_RUNS = 99;

    int id = 0; ///< of the stored ball; 0 until it is stored
    int matchId = 0;
    int innings = 0;
    int ballNo = 0; ///< counts every delivery of the innings, wides and no-balls too
    int runs = 0;   ///< as entered: off the bat, or run as extras
    int shortRuns = 0;
    int totalRuns = 0;    ///< what the delivery adds to the score, a penalty apart
    QList<IExtra> extras; ///< a wide or no-ball first, then byes or leg byes
    Penalty penalty = Penalty::NONE;
    int battingTeam = 0;
    QString battingTeamName;
    int fieldingTeam = 0;
    QString fieldingTeamName;
    Player striker;
    Player nonStriker;
    Player bowler;
    QList<Player> fielders; ///< only the first is stored
    QString shotType = RunType::RUNTYPE_OTHERS;
    BallCoordinates ballPitched;
    QString chanceType;   ///< the dismissal that a missed chance would have been
    int chancePlayer = 0; ///< the batsman who was let off
    Score score;
    bool isOverEnd = false;
    bool isFallOfWicket = false;
    bool isStrikerChange = false; ///< the scorer changed the strike by hand
    bool isFreeHitBall = false;   ///< only ever in a limited-overs match, and never stored
    int session = 0;
    int day = 0;
    QDateTime time = platform::now();

    // Copies of the three players' figures in this innings, and the way to change them.
    [[nodiscard]] PlayerInfo strikerInfo() const { return striker.getPlayerInfo(innings); }
    [[nodiscard]] PlayerInfo nonStrikerInfo() const { return nonStriker.getPlayerInfo(innings); }
    [[nodiscard]] PlayerInfo bowlerInfo() const { return bowler.getPlayerInfo(innings); }
    void editStrikerInfo(auto&& edit) { striker.editPlayerInfo(innings, edit); }
    void editNonStrikerInfo(auto&& edit) { nonStriker.editPlayerInfo(innings, edit); }
    void editBowlerInfo(auto&& edit) { bowler.editPlayerInfo(innings, edit); }

    /// The striker, then the non-striker.
    [[nodiscard]] std::array<Player*, 2> batsmen() { return {&striker, &nonStriker}; }
    [[nodiscard]] std::array<const Player*, 2> batsmen() const { return {&striker, &nonStriker}; }

    /// The batsman with that id, the striker first; null if he is at neither end.
    [[nodiscard]] Player* findBatsman(int playerId);
    [[nodiscard]] const Player* findBatsman(int playerId) const;

    /// The delivery without what only limited-overs cricket knows.
    [[nodiscard]] Transaction transaction() const;

    [[nodiscard]] bool hasExtras() const { return !extras.isEmpty(); }
    [[nodiscard]] bool hasByes() const; ///< or leg byes
    [[nodiscard]] bool hasWide() const;
    [[nodiscard]] bool hasNoBall() const;
    [[nodiscard]] bool isOverStepping() const;
    [[nodiscard]] bool isFairDelivery() const { return !hasWide() && !hasNoBall(); }

    /// Clears what applying a delivery works out, ready for process().
    void clearResults();
    void process(const Transaction& previous);
    void undo(const Transaction& previous);

    /// Makes this the last ball of its over: a maiden for the bowler if the over gave no runs.
    void closeOver(int runsInOver);

    /// If the delivery closed its over: on to the next, the batsmen changing ends.
    void processOverEnd();

    /// The batsmen change ends if they ran an odd number.
    void updateStriker();

    /// The batsmen change ends because the scorer says so.
    void changeStrikeByHand();

    void incOver();
    void decOver();

    void updatePlayerName(int playerId, const QString& name);
    void updatePlayerNameAndId(int newId, int oldId, const QString& name);
    void replaceBatsmen(int playerId, const Player& player);

    bool operator==(const Transaction&) const = default;
};

// A limited-overs delivery is a delivery whose free-hit flag is in use.
using ITransaction = Transaction;
using OneDayTransaction = Transaction;
using IOneDayTransaction = Transaction;

} // namespace delivery
