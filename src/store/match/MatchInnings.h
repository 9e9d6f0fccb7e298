#pragma once

#include "store/TableDao.h"

namespace store {

/// What the balls do not tell of an innings: who bats in one that has none yet, whether it is the
/// one being played, and the scorer's choices for its next ball. It has no id: its match and its
/// number identify it.
struct MatchInnings {
    int matchId = 0;
    int innings = 0;
    int teamId = 0; ///< batting side
    int teamAgainstId = 0;
    bool isCurrent = false;

    /// The choices below were made after this ball, 0 before the first: with its two batsmen as
    /// they then stood, and whether a wicket fell on it.
    int ballId = 0;
    int strikerBatsmanID = 0;
    int nonStrikerBatsmanID = 0;
    bool isFOW = false;

    /// Who has come in where that ball's striker stood, and where its non-striker stood, and when;
    /// 0 for nobody.
    int batsman1ID = 0;
    QDateTime batsman1InTime;
    int batsman2ID = 0;
    QDateTime batsman2InTime;

    /// The bowler named for the next ball; 0 for the one whom the ends bring on.
    int bowlerID = 0;

    /// How often the scorer has changed the strike by hand for the next ball.
    int strikeChanges = 0;

    bool operator==(const MatchInnings&) const = default;
};

class MatchInningsDao : public TableDao<MatchInnings> {
public:
    MatchInningsDao();

    /// Writes the row of that match and innings, in place of any that it had.
    void save(MatchInnings innings);

    /// In the order of the innings.
    [[nodiscard]] QList<MatchInnings> getMatchInnings(int matchId) const;
};

} // namespace store
