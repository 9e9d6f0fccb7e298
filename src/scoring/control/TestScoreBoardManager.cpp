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
    const Transaction next = engine().initialTransaction();
    const int over = Util::getWhole(next.score.overs);
    if (over == 0)
        return;

    const int resting =
        transManager()
            .getOverTransactions(next.matchId, next.battingTeam, over - 1, next.innings)
            .value(0)
            .bowler.id;
    ScoreboardModel::getInstance().update([&](ScoreboardState& state) {
        state.currBowlingPlayers = engine().match().fieldingTeam().players;
        state.currBowlingPlayers.removeIf(
            [resting](const Player& player) { return player.id == resting; });
    });
}

void TestScoreBoardManager::followOn()
{
    run([this](ScoreboardState& state) {
        show(state, dynamic_cast<TestTransactionEngine&>(engine()).followOn());
    });
}

} // namespace scoring
