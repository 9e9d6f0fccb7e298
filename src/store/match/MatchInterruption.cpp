/*
 * Stores stoppages of play in the matchinterruptions table and reads them back by match, by side
 * or by striker. The three list queries extend one shared SELECT and sort by row id, lowest first.
 * The manager's saveOrUpdateInterruptions() passes a whole list through the inherited
 * saveOrUpdate(), one record at a time.
 */
#include "store/match/MatchInterruption.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// Pairs a column with the field that holds it, so a new field needs an entry here as well as in
// the struct.
const Table<MatchInterruption> interruptions{
    "matchinterruptions",
    {
        {"match_id", &MatchInterruption::matchId},
        {"ball_id", &MatchInterruption::ballID},
        {"team_id", &MatchInterruption::teamID},
        {"batting_team_name", &MatchInterruption::battingTeamName},
        {"team_against_id", &MatchInterruption::teamAgainstID},
        {"bowling_team_name", &MatchInterruption::bowlingTeamName},
        {"striker_batsman_id", &MatchInterruption::strikerBatsmanID},
        {"striker_batsman_name", &MatchInterruption::strikerBatsmanName},
        {"nonstriker_batsman_id", &MatchInterruption::nonStrikerBatsmanID},
        {"nonstriker_batsman_name", &MatchInterruption::nonStrikerBatsmanName},
        {"bowler_id", &MatchInterruption::bowlerID},
        {"bowler_name", &MatchInterruption::bowlerName},
        {"bowling_end", &MatchInterruption::bowlingEnd},
        {"umpire_id", &MatchInterruption::umpireID},
        {"umpire_name", &MatchInterruption::umpireName},
        {"reason_for_interruption", &MatchInterruption::reasonForInterruption},
        {"start_time", &MatchInterruption::startTime},
        {"end_time", &MatchInterruption::endTime},
        {"innings", &MatchInterruption::innings},
        {"session", &MatchInterruption::session},
        {"day", &MatchInterruption::day},
        {"last_update", &MatchInterruption::lastUpdate},
    }};

// Ends in a space so that a further condition or the ORDER BY can be appended directly. Its
// placeholder comes first in the finished statement, so matchId must lead the argument list of the
// queries built on it.
const QString selectOfMatch = u"SELECT * FROM matchinterruptions WHERE match_id = ? "_s;

} // namespace

MatchInterruptionDao::MatchInterruptionDao() : TableDao(interruptions) {}

void MatchInterruptionDao::remove(int id)
{
    executeUpdate(u"DELETE FROM matchinterruptions WHERE id = ?"_s, {id});
}

QList<MatchInterruption> MatchInterruptionDao::getMatchInterruptionForMatch(int matchId) const
{
    return getList(selectOfMatch + u"ORDER BY id"_s, {matchId});
}

QList<MatchInterruption> MatchInterruptionDao::getMatchInterruptionByTeam(int matchId,
                                                                          int teamId) const
{
    return getList(selectOfMatch + u"AND team_id = ? ORDER BY id"_s, {matchId, teamId});
}

QList<MatchInterruption>
MatchInterruptionDao::getMatchInterruptionByBatsman(int matchId, int teamId, int strikerId) const
{
    // The arguments follow the placeholders: match, side, striker. All three are ints, so a
    // swapped pair would still compile and would select the wrong rows.
    return getList(selectOfMatch + u"AND team_id = ? AND striker_batsman_id = ? ORDER BY id"_s,
                   {matchId, teamId, strikerId});
}

QList<MatchInterruption>
MatchInterruptionManager::saveOrUpdateInterruptions(QList<MatchInterruption> list)
{
    // The loop takes a reference, so that an id which saveOrUpdate() sets lands in `list` itself.
    // With a copy, the returned records would lack it. The parameter is passed by value, so the
    // caller's own list stays as it was, and an empty list comes back empty.
    for (MatchInterruption& interruption : list)
        saveOrUpdate(interruption);
    return list;
}

} // namespace store
