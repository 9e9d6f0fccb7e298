#pragma once

#include "delivery/Transaction.h"
#include "scoring/state/InningsExtras.h"
#include "store/BaseDAO.h"
#include "store/match/MatchBowling.h"
#include "store/people/MatchPlayer.h"

#include <array>

namespace scoring {

/// Who bowled the latest ball of an innings, and who finished the over before that; 0 for nobody.
struct LastTwoBowlers {
    int bowler1 = 0;
    QString bowler1Name;
    int bowler2 = 0;
    QString bowler2Name;
};

/// One bar of the chart of runs by over.
struct ManhattanBar {
    QString batting_team_name;
    int over = 0; ///< counted from 0
    int runs = 0;
    int wickets = 0;

    bool operator==(const ManhattanBar&) const = default;
};

/// The bars of two innings.
using ManhattanGraph = std::array<QList<ManhattanBar>, 2>;

/// The delivery store: the only writer of ball rows.
///
/// A side is the batting side unless it is called otherwise, and an over is named by the whole part
/// of an over number. Deliveries come back as bare as deliveryFromRow() makes them, lists in the
/// order bowled; a look-up that finds nothing gives an empty delivery.
class TransactionDao : public store::BaseDAO<delivery::Transaction> {
public:
    using Transaction = delivery::Transaction;

    /// The delivery takes the id of its new row.
    Transaction& create(Transaction& ball);
    const Transaction& update(const Transaction& ball);
    void remove(int id);

    [[nodiscard]] Transaction getTransactionById(int id) const;
    [[nodiscard]] Transaction getTransactionByBallNo(int matchId, int side, int innings,
                                                     int ballNo) const;
    [[nodiscard]] Transaction getTransactionOfOver(int side, int matchId, double overNo,
                                                   int innings) const;
    [[nodiscard]] Transaction getLastTransactionByMatch(int matchId) const;
    [[nodiscard]] Transaction getLastTransactionByTeam(int matchId, int side, int innings) const;

    /// The latest first.
    [[nodiscard]] QList<Transaction> getLastTwoTransactionByTeam(int matchId, int side,
                                                                 int innings) const;
    [[nodiscard]] QList<Transaction> getInningsTransactions(int matchId, int side,
                                                            int innings) const;
    [[nodiscard]] QList<Transaction> getOverTransactions(int matchId, int side, double over,
                                                         int innings) const;

    /// The last ball of each innings that has one.
    [[nodiscard]] QList<Transaction> getInnings(int matchId) const;
    [[nodiscard]] Transaction getInning(int matchId, int innings) const;

    /// That ball and those after it, up to but not including the next on which a wicket fell or the
    /// scorer changed the strike: as far as a correction can tell who was facing.
    [[nodiscard]] QList<Transaction> getTransactionsForCascade(const Transaction& from) const;

    /// The last balls of the bowler's overs after that over number.
    [[nodiscard]] QList<Transaction> getBowlerNextSpell(int matchId, int bowlerId,
                                                        double overNo) const;
    [[nodiscard]] QList<Transaction> getballbyballDetails(int matchId, int bowlerId, int firstOver,
                                                          int lastOver) const;

    [[nodiscard]] int getFairDeliveriesCount(int matchId, int side, double over, int innings) const;
    [[nodiscard]] int getTotalRunsOFOver(int matchId, int side, double over, int innings) const;
    [[nodiscard]] LastTwoBowlers getLastTwoBowlers(int matchId, int side, int innings) const;

    /// The overs that have a ball, counted from 1.
    [[nodiscard]] QStringList getOversBowled(int matchId, int innings) const;

    /// The wickets that have fallen, and the runs that the balls have given.
    [[nodiscard]] delivery::Score getTotalScore(int matchId, int side, int innings) const;
    [[nodiscard]] QList<ExtraTotal> getTotalExtras(int matchId, int innings) const;
    [[nodiscard]] int getTotalPenalties(int matchId, int innings) const;
    [[nodiscard]] ManhattanGraph getManhattenGraphDetails(int matchId, int side1, int innings1,
                                                          int side2, int innings2) const;

    void updateBowlerInOver(int matchId, const store::MatchBowling& bowler, int fieldingSide,
                            double over, int innings);

    /// Shifts the running score of every ball of the innings after that one.
    void updateBallbyBallDetailsTotalScore(int change, int side, int matchId, int innings,
                                           int ballId);

    /// Renames the person behind the player, and the player in every row of this match.
    void updatePlayerName(int matchId, int playerId, const QString& name);

    /// Gives the person everything that the player did in the match. The answer is the person's
    /// match player; an empty one, and no change, if either of the two is unknown.
    store::MatchPlayer replacePlayer(int matchId, int personId, int playerId, int battingOrder,
                                     const QString& battingStyle, const QString& bowlingStyle,
                                     bool isSubstitute);

    /// The side's match player of that name, found or made.
    store::MatchPlayer addPlayer(int matchId, int side, const QString& name, int battingOrder,
                                 const QString& battingStyle, const QString& bowlingStyle,
                                 bool isSubstitute);

protected:
    [[nodiscard]] Transaction processRow(const store::Row& row) const override;

private:
    [[nodiscard]] Transaction getOne(const QString& sql, const QVariantList& values) const;
    [[nodiscard]] QList<ManhattanBar> getBars(int matchId, int side, int innings) const;
    [[nodiscard]] bool haveRowsInOneInnings(int matchId, int playerA, int playerB) const;
    void moveRows(int matchId, int oldId, int newId, const QString& name);
};

} // namespace scoring
