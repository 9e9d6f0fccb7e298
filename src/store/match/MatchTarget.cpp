/*
 * Stores the revised targets of a match in the matchtarget table, where a match may have several,
 * and picks out the latest. Two column sets are kept, so that an update leaves the match of a
 * target as it is.
 */
#include "store/match/MatchTarget.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<MatchTarget> targets{"matchtarget",
                                 {
                                     {"match_id", &MatchTarget::matchId},
                                     {"target", &MatchTarget::target},
                                     {"overs", &MatchTarget::overs},
                                     {"reason", &MatchTarget::reason},
                                     {"last_update", &MatchTarget::lastUpdate},
                                 }};

// Derived from `targets`, so it must stay below it: objects in one source file are initialised
// from top to bottom.
const Table<MatchTarget> revisions = targets.without({"match_id"});

} // namespace

MatchTargetDao::MatchTargetDao() : TableDao(targets, revisions) {}

void MatchTargetDao::remove(int id)
{
    executeUpdate(u"DELETE FROM matchtarget WHERE id = ?"_s, {id});
}

QList<MatchTarget> MatchTargetDao::getMatchTargets(int matchId) const
{
    return getList(u"SELECT * FROM matchtarget WHERE match_id = ? ORDER BY id"_s, {matchId});
}

MatchTarget MatchTargetDao::getLatestMatchTarget(int matchId) const
{
    // Of two targets with the same last_update, the one with the higher id wins. Test the id of
    // the result for 0 to see that there is none, because lastUpdate is filled in by default.
    return getFirstOrEmpty(u"SELECT * FROM matchtarget WHERE match_id = ? "
                           "ORDER BY last_update DESC, id DESC"_s,
                           {matchId});
}

} // namespace store
