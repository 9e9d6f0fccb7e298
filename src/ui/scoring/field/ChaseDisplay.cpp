/*
 * Works out the runs, overs and wickets left in a chase from the scoreboard state. A revised
 * target, if there is one, replaces both the first innings' runs and the full overs. The wicket
 * count is kept between calls and made again when the wickets or the number of batting players
 * change.
 */
#include "ui/scoring/field/ChaseDisplay.h"

#include "scoring/state/WicketsInHand.h"

using namespace delivery::Util;

namespace ui {
namespace {

/// The balls of an over number. An over that runs past its six balls uses up no more of them.
int ballsOf(double overs)
{
    return getWhole(overs) * BALLS_PER_OVER + std::min(getFraction(overs), BALLS_PER_OVER);
}

double oversLeft(double allowed, double bowled)
{
    // 20 overs less 4.3 is 120 - 27 = 93 balls, so 15.3.
    const int balls = std::max(0, ballsOf(allowed) - ballsOf(bowled));
    return overNumber(balls / BALLS_PER_OVER, balls % BALLS_PER_OVER);
}

} // namespace

TargetScoreDisplayVO ChaseDisplay::of(const scoring::ScoreboardState& state)
{
    if (!state.matchFixture.isLimitedOvers() || !state.currentTrans ||
        state.currentTrans->innings < 2)
        return {};
    const delivery::Score& score = state.currentTrans->score;
    const bool isRevised = state.matchTarget.id > 0;
    const int target = isRevised ? state.matchTarget.target
                                 : state.arrInnings.first().currentTransaction.score.runs;
    // Level scores still count as a chase: 150 against 150 leaves 1 to get.
    if (score.runs > target)
        return {};

    if (const Batting batting{score.wickets, state.currBattingPlayers.size()};
        _countedFor != batting) {
        _wicketsInHand = scoring::wicketsInHand(*state.currentTrans);
        _countedFor = batting;
    }
    const double allowed = isRevised ? state.matchTarget.overs : state.matchFixture.maxOvers;
    return {.socreVisible = true,
            .targetScore = QString::number(target - score.runs + 1),
            .targetOver = toText(oversLeft(allowed, score.overs)),
            .remainWicket = QString::number(_wicketsInHand)};
}

} // namespace ui
