/*
 * Stores the power plays of a match in the matchpowerplaydetails table. They are read back for one
 * side of one match and deleted by row id; creating and updating come from TableDao through the
 * table described here.
 */
#include "store/match/MatchPowerPlay.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<MatchPowerPlay> powerPlays{"matchpowerplaydetails",
                                       {
                                           {"match_id", &MatchPowerPlay::matchId},
                                           {"team_id", &MatchPowerPlay::teamId},
                                           {"start_over", &MatchPowerPlay::startOver},
                                           {"end_over", &MatchPowerPlay::endOver},
                                           {"last_update", &MatchPowerPlay::lastUpdate},
                                       }};

} // namespace

MatchPowerPlayDao::MatchPowerPlayDao() : TableDao(powerPlays) {}

void MatchPowerPlayDao::deletePowerPlay(int id)
{
    // An id that no row has deletes nothing.
    executeUpdate(u"DELETE FROM matchpowerplaydetails WHERE id = ?"_s, {id});
}

QList<MatchPowerPlay> MatchPowerPlayDao::getPowerPlay(int matchId, int teamId) const
{
    // Sorted by row id, not by startOver: a power play of overs 1 to 6 whose row has a higher id
    // than one of overs 16 to 20 is listed after it.
    return getList(
        u"SELECT * FROM matchpowerplaydetails WHERE match_id = ? AND team_id = ? ORDER BY id"_s,
        {matchId, teamId});
}

} // namespace store
