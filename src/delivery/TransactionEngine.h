#pragma once

#include "delivery/EditTransactionResult.h"
#include "delivery/Match.h"

namespace delivery {

/// What a scoring engine does with the one match that it holds.
///
/// The *current delivery* is the last one bowled in the current innings. The *template* is the
/// delivery for the scorer to fill in next: the same score, the players of the next ball, nothing
/// entered. Unless it says otherwise, an operation returns the template. One that throws has
/// changed nothing.
class TransactionEngine {
public:
    TransactionEngine() = default;
    virtual ~TransactionEngine() = default;
    Q_DISABLE_COPY_MOVE(TransactionEngine)

    [[nodiscard]] virtual Match match() const = 0;
    [[nodiscard]] virtual Transaction initialTransaction() const = 0;
    [[nodiscard]] virtual Transaction getCurrentTransaction() const = 0;

    /// Applies and stores the filled template as the next ball.
    virtual Transaction process(const Transaction& entered) = 0;

    /// Takes the last ball of the current innings back, ready to be entered again.
    virtual Transaction undo() = 0;

    /// Reopens the over that has just closed, for one more fair ball.
    virtual Transaction addBall() = 0;

    /// Closes the running over, however few balls it has.
    virtual Transaction endOver() = 0;

    virtual Transaction changeInnings(int inningsNo) = 0;

    /// Puts the other side in.
    virtual Transaction endInnings() = 0;

    /// That fielder bowls from the next ball on.
    virtual Transaction replaceBowler(int playerId) = 0;

    /// That fielder has in truth bowled the over of the current delivery.
    virtual Transaction updateBowler(int playerId) = 0;

    /// One batsman comes to the crease in place of another; `outId` 0 is an empty place.
    virtual Transaction replaceBatsmen(int outId, int inId) = 0;

    /// The batsmen change ends for the next ball, whatever the runs say. A retirement or an
    /// interruption leaves that as it is; any other change makes the template anew.
    virtual void changeStrike() = 0;

    /// Corrects the stored ball with the same innings and ball number.
    virtual EditTransactionResult editTransaction(const Transaction& edit) = 0;

    /// A batsman at the crease has in truth been another player all along.
    virtual Transaction updateBatsmen(int outId, int inId) = 0;

    /// Records the retirement marked on a batsman of the template, and brings the next one in.
    virtual Transaction retiredOut(const Transaction& entered) = 0;

    /// Those of the batting side who can still bat, the two at the crease included.
    [[nodiscard]] virtual QList<Player> upcommingBatsmen() const = 0;

    /// A new interruption takes the id under which it is stored.
    virtual void saveMatchInterruption(MatchInterruption& interruption) = 0;
    virtual void removeMatchInterruption(int id) = 0;

    /// Awards penalty runs to a side without a ball being bowled.
    virtual Transaction addPenalty(const Penalty& penalty, int teamId) = 0;

    virtual Transaction updatePlayerName(int playerId, const QString& name) = 0;

    /// Puts a person in the place of a player throughout the match.
    virtual Transaction replacePlayer(int personId, int playerId, int battingOrder,
                                      const QString& battingStyle, const QString& bowlingStyle,
                                      bool isSubstitute) = 0;

    /// Adds a player at the end of a side's batting order.
    virtual void addPlayer(int teamId, const QString& name, const QString& battingStyle,
                           const QString& bowlingStyle, bool isSubstitute) = 0;

    /// Switches the publishing of live scores on (as it is at first) or off.
    virtual void enableXML(bool enable) = 0;
};

} // namespace delivery
