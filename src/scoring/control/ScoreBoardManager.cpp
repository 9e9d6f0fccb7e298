/*
 * Supplies the names and the target of the limited-overs game, and refuses a follow-on.
 */
#include "scoring/control/ScoreBoardManager.h"

#include "scoring/engine/TransactionFactory.h"

namespace scoring {

ScoreBoardManager::ScoreBoardManager()
    : IScoreBoardManager(store::MatchFixture::MATCH_VERSION_SHORT,
                         TransactionFactory::ONEDAY_ENGINE)
{}

void ScoreBoardManager::followOn()
{
    throw Refusal(QStringLiteral("A limited-overs match has no follow-on."));
}

void ScoreBoardManager::loadTarget(ScoreboardState& state) const
{
    // The first innings gets an empty target, which also replaces one left in the state by another
    // match.
    const bool isChase = engine().match().currentInningsNo > 1;
    state.matchTarget =
        isChase ? store::MatchTargetManager().getLatestMatchTarget(state.matchFixture.id)
                : store::MatchTarget();
}

} // namespace scoring
