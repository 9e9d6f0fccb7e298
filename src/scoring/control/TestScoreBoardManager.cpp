/*
 * Adds what the multi-day game needs to the shared commands: the follow-on, and a bowling list
 * without the bowler of the over before.
 */
#include "scoring/control/TestScoreBoardManager.h"

#include "scoring/engine/TestEngine.h"
#include "scoring/engine/TransactionFactory.h"

namespace scoring {

using namespace delivery;

TestScoreBoardManager::TestScoreBoardManager()
    : IScoreBoardManager(store::MatchFixture::MATCH_VERSION_LONG, TransactionFactory::TEST_ENGINE)
{}

void TestScoreBoardManager::resetUpcomingBowler()
{
    const Transaction& next = liveDelivery();
    const int over = Util::getWhole(next.score.overs);
    // The first over has none before it, so the list stays as it is.
    if (over == 0)
        return;

    const QList<Transaction> previous =
        transManager().getOverTransactions(next.matchId, next.battingTeam, over - 1, next.innings);
    if (previous.isEmpty())
        return;

    const int resting = previous.first().bowler.id;
    ScoreboardModel::getInstance().update([&](ScoreboardState& state) {
        // Refilled from the whole side first, so that a bowler left out for the previous over
        // comes back.
        state.currBowlingPlayers = engine().match().fieldingTeam().players;
        state.currBowlingPlayers.removeIf(
            [resting](const Player& player) { return player.id == resting; });
    });
}

void TestScoreBoardManager::followOn()
{
    run([this](ScoreboardState& state) {
        // The cast throws std::bad_cast if the engine is of another type.
        show(state, dynamic_cast<TestTransactionEngine&>(engine()).followOn());
    });
}

} // namespace scoring
