/*
 * Publishes the opening cards of a limited-overs match and, once two innings exist, makes ending
 * one a switch to the other instead of opening a third.
 */
#include "scoring/engine/OneDayEngine.h"

namespace scoring {

using delivery::Transaction;

OneDayEngine::OneDayEngine(int matchId) : ScoringEngine(matchId)
{
    xmlEngine().matchDetailsCard(matchId);
    xmlEngine().playingElevenCard(ScoringEngine::match());
}

Transaction OneDayEngine::endInnings()
{
    const delivery::Match played = match();
    const bool allInningsPlayed = played.innings.size() >= 2;
    return allInningsPlayed ? changeInnings(played.currentInningsNo == 1 ? 2 : 1)
                            : ScoringEngine::endInnings();
}

} // namespace scoring
