/*
 * Stores penalty runs in the matchpenaltydetails table and reads them back as a list, a total or a
 * single record. With no id of its own, a penalty is addressed by match and ball, and rowid gives
 * the reading order. The ball id also steers writing: saveOrUpdate() sends a penalty with a ball
 * to update() and one without to create().
 */
#include "store/match/MatchPenalty.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<MatchPenalty> penalties{"matchpenaltydetails",
                                    {
                                        {"match_id", &MatchPenalty::matchId},
                                        {"ball_id", &MatchPenalty::ballId},
                                        {"innings", &MatchPenalty::innings},
                                        {"over_no", &MatchPenalty::overNo},
                                        {"batting_team_id", &MatchPenalty::battingTeamId},
                                        {"batting_team", &MatchPenalty::battingTeam},
                                        {"penalty_time", &MatchPenalty::penaltyTime},
                                        {"penalty_reason", &MatchPenalty::penaltyReason},
                                        {"penalty_runs", &MatchPenalty::penaltyRuns},
                                        {"last_update", &MatchPenalty::lastUpdate},
                                    }};

} // namespace

MatchPenaltyDao::MatchPenaltyDao() : TableDao(penalties) {}

MatchPenalty& MatchPenaltyDao::saveOrUpdate(MatchPenalty& penalty)
{
    // Several penalties of one match may share ball 0, so that number cannot pick out the row to
    // rewrite. A penalty with ballId 12 is updated, while two saved with ballId 0 become two rows.
    return penalty.ballId > 0 ? update(penalty) : create(penalty);
}

// For ballId 12 the test `ball_id <> 0` holds and the match is not looked at. For ballId 0 in
// match 5 that test fails, so the row must also belong to match 5, and the ball 0 of other matches
// is left alone. The two keys are appended after the column values, in the order of their
// placeholders.
MatchPenalty& MatchPenaltyDao::update(MatchPenalty& penalty)
{
    // Every match has its own "ball 0", where any other ball belongs to one match alone.
    executeUpdate(penalties.updateWhere(u"ball_id = ? AND (ball_id <> 0 OR match_id = ?)"_s),
                  penalties.values(penalty) << penalty.ballId << penalty.matchId);
    return penalty;
}

void MatchPenaltyDao::remove(int matchId, int ballId)
{
    executeUpdate(u"DELETE FROM matchpenaltydetails WHERE match_id = ? AND ball_id = ?"_s,
                  {matchId, ballId});
}

QList<MatchPenalty> MatchPenaltyDao::getPenalties(int matchId, const QString& battingTeam) const
{
    // The side is matched by its stored name, not by battingTeamId, so the text must be the one
    // that was saved.
    return getList(u"SELECT * FROM matchpenaltydetails WHERE match_id = ? AND batting_team = ? "
                   "ORDER BY rowid"_s,
                   {matchId, battingTeam});
}

int MatchPenaltyDao::getTotalPenalty(int matchId, int innings) const
{
    // SUM over no rows is NULL in SQL, which toInt() turns into 0, so an innings without penalties
    // needs no special case. Penalties of 5 and 5 give 10.
    return getValue(u"SELECT SUM(penalty_runs) FROM matchpenaltydetails "
                    "WHERE match_id = ? AND innings = ?"_s,
                    {matchId, innings})
        .toInt();
}

std::optional<MatchPenalty> MatchPenaltyDao::getPenaltyByBallId(int matchId, int ballId) const
{
    // For ball 0 several rows may match; the one with the lowest rowid is returned. No match gives
    // an empty optional.
    return getFirst(u"SELECT * FROM matchpenaltydetails WHERE match_id = ? AND ball_id = ? "
                    "ORDER BY rowid"_s,
                    {matchId, ballId});
}

} // namespace store
