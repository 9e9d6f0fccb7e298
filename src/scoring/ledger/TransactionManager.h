#pragma once

#include "delivery/EditTransactionResult.h"
#include "scoring/ledger/MatchLoader.h"
#include "store/match/MatchInnings.h"
#include "store/match/MatchInterruption.h"

namespace scoring {

/// The storage side of a scoring engine. It keeps nothing between calls, so any two managers see
/// the same stored match.
///
/// The deliveries that it answers carry their players' figures as they stand now. After any change
/// to the past, the match is to be loaded again. Making a command's writes one database transaction
/// is the caller's concern.
class TransactionManager {
public:
    using Match = delivery::Match;
    using Player = delivery::Player;
    using Transaction = delivery::Transaction;

    /// See MatchLoader::loadMatch().
    [[nodiscard]] Match initEngine(int matchId, const QList<delivery::Innings>& open = {}) const;

    /// See MatchLoader::reloadMatch().
    [[nodiscard]] Match reloadMatch(int matchId, const QList<delivery::Innings>& open) const;

    /// Makes way for a side to bat in an innings that the other side had once been put in for.
    void clearAbandonedInnings(int matchId, const delivery::Innings& innings);

    /// What the balls do not tell of each innings of the match.
    [[nodiscard]] QList<store::MatchInnings> getMatchInnings(int matchId) const;
    void saveMatchInnings(const store::MatchInnings& innings);

    // Storing and taking back.

    /// Stores an applied ball with its players' figures and its penalty, and gives it its id.
    void createTransaction(Transaction& ball, const Match& match);
    void createPenalty(const Transaction& ball, const Match& match);
    void saveOrUpdateMatchBatting(const Transaction& ball);
    void saveOrUpdateMatchBowling(const Transaction& ball);
    void updateMatchBattingExcludeDissmissal(const Transaction& ball);

    /// Rewrites a stored ball, and whatever on the cards follows from it.
    const Transaction& updateTransaction(const Transaction& ball);

    // These five are given the last ball of an innings.
    void undo(const Transaction& last);
    void addBall(const Transaction& last);
    void endOver(const Transaction& last);
    void updateBowler(const Transaction& last, const Player& incoming);
    void saveRetirement(const Transaction& last, const Player& batsman);

    /// One batsman takes another's place at the crease before the next ball. Whichever of them has
    /// retired and is to come back, or was to and is not, has his row say so.
    void changeBatsmen(const Transaction& last, const Player& outgoing, const Player& incoming);

    /// A batsman at the crease for the next ball who had retired comes back: his row says so.
    void bringBack(const Transaction& last, const Player& batsman);

    /// Gives the incoming batsman the balls and the row of the outgoing one in that innings.
    void updateBatsmen(const Transaction& ball, int outgoingId, const Player& incoming);

    /// See correct(). The result's delivery is the last stored one of the match's current innings.
    delivery::EditTransactionResult editTransaction(const Transaction& edit, const Match& match);

    /// A penalty without a ball, for the delivery's batting side and innings.
    void savePenalty(const delivery::Penalty& penalty, const Transaction& ball);

    /// A new interruption takes its id, and the sides and players of the delivery.
    delivery::MatchInterruption& saveMatchInterruption(delivery::MatchInterruption& interruption,
                                                       const Transaction& ball);
    void removeMatchInterruption(int id);

    // Players: see TransactionDao.

    void updatePlayerName(int matchId, int playerId, const QString& name);
    store::MatchPlayer replacePlayer(int matchId, int personId, int playerId, int battingOrder,
                                     const QString& battingStyle, const QString& bowlingStyle,
                                     bool isSubstitute);
    Player addPlayer(int matchId, int teamId, const QString& name, int battingOrder,
                     const QString& battingStyle, const QString& bowlingStyle, bool isSubstitute);

    /// The match player who has that place in the side's squad.
    [[nodiscard]] Player getPlayer(int matchId, int teamId, int teamTourPlayerId) const;

    /// The batsmen who have a row in the innings.
    [[nodiscard]] QList<int> getBatsmenOnCard(int matchId, int teamId, int innings) const;

    // Look-ups: see TransactionDao.

    [[nodiscard]] Transaction getTransactionByBallNo(int matchId, int teamId, int innings,
                                                     int ballNo) const;
    [[nodiscard]] Transaction getLastTransactionByTeam(int matchId, int teamId, int innings) const;
    [[nodiscard]] QList<Transaction> getLastTwoTransactionByTeam(int matchId, int teamId,
                                                                 int innings) const;
    [[nodiscard]] QList<Transaction> getOverTransactions(int matchId, int teamId, int over,
                                                         int innings) const;
    [[nodiscard]] int getTotalRunsOFOver(int matchId, int teamId, double over, int innings) const;
    [[nodiscard]] int getFairDeliveriesCount(int matchId, int teamId, double over,
                                             int innings) const;
    [[nodiscard]] LastTwoBowlers getLastTwoBowlers(int matchId, int teamId, int innings) const;
    [[nodiscard]] QStringList getOversBowled(int matchId, int innings) const;
    [[nodiscard]] QList<ExtraTotal> getTotalExtras(int matchId, int innings) const;
    [[nodiscard]] int getTotalPenalties(int matchId, int innings) const;
    [[nodiscard]] ManhattanGraph getManhattenGraphDetails(int matchId, int teamId1, int innings1,
                                                          int teamId2, int innings2) const;

private:
    [[nodiscard]] store::MatchBatting storedRow(const Player& batsman,
                                                const Transaction& ball) const;

    MatchLoader _loader;
    TransactionDao _deliveries;
    store::MatchBattingDao _batting;
    store::MatchBowlingDao _bowling;
    store::MatchPenaltyDao _penalties;
    store::MatchInterruptionDao _interruptions;
    store::MatchInningsDao _innings;
};

// The two variants of the game are stored alike: the free hit, which sets them apart, never is.
using OneDayTransactionManager = TransactionManager;
using TestTransactionManager = TransactionManager;

} // namespace scoring
