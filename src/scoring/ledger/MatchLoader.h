#pragma once

#include "delivery/Match.h"
#include "scoring/ledger/TransactionDao.h"
#include "store/match/MatchBatting.h"
#include "store/match/MatchFixture.h"
#include "store/match/MatchPenalty.h"

namespace scoring {

/// Builds the values of the rules from the rows of the database.
class MatchLoader {
public:
    /// The match as it is stored, in the innings of its latest ball. An innings without a ball is
    /// on no ball's row, so those that are `open` all the same have to be named. Throws a Refusal
    /// if the match is not fit to be scored.
    [[nodiscard]] delivery::Match loadMatch(int matchId,
                                            const QList<delivery::Innings>& open = {}) const;

    /// The same for the open match once a command has changed it, with the innings that it has.
    /// Its rows are not asked again whether they agree: they are the engine's own, and a command
    /// writes them in steps, between which they need not.
    [[nodiscard]] delivery::Match reloadMatch(int matchId,
                                              const QList<delivery::Innings>& open) const;

    /// A side, every player with his figures for every innings up to the one given.
    [[nodiscard]] delivery::Team loadMatchPlayers(int matchId, int teamId, int lastInnings) const;

    /// Completes stored balls of one innings with the runs entered, the penalty, and the side's
    /// wickets and the players' figures as they stand now.
    [[nodiscard]] QList<delivery::Transaction>
    loadTransactions(QList<delivery::Transaction> balls) const;

    /// The same for one ball, which may be the empty one.
    [[nodiscard]] delivery::Transaction loadTransaction(const delivery::Transaction& ball) const;

private:
    [[nodiscard]] delivery::Match build(const store::MatchFixture& fixture,
                                        const QList<delivery::Innings>& open) const;
    void loadMatchBattingInfo(int matchId, delivery::Team& team, int innings) const;
    void loadMatchBowlingInfo(int matchId, delivery::Team& team, int innings) const;
    void loadLastDeliveries(delivery::Match& match) const;
    void complete(delivery::Transaction& ball, const delivery::Team& batting,
                  const delivery::Team& fielding) const;

    TransactionDao _deliveries;
    store::MatchBattingDao _batting;
    store::MatchBowlingDao _bowling;
    store::MatchPenaltyDao _penalties;
};

} // namespace scoring
