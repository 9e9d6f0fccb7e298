/*
 * Completes the fixture from the chosen winner, the chosen player and the typed result, and saves
 * it. For limited overs it also copies the innings totals and, once there is a second innings,
 * works out the result from the chase. The figures come from the list of innings and not from the
 * live delivery.
 */
#include "ui/scoring/dialogs/EndMatchPopup.h"

#include "scoring/state/WicketsInHand.h"
#include "ui/kit/stage/Guard.h"
#include "ui/scoring/dialogs/MatchResult.h"
#include "ui/scoring/live/MatchInPlay.h"

using delivery::Innings;
using delivery::Transaction;
using scoring::liveState;
using store::MatchFixture;

namespace ui {
namespace {

/// The innings as it stands: after twenty whole overs that is 20, not the 19.6 of its last ball.
Transaction endOf(const Innings& innings)
{
    // Works on a copy, so closing the over here leaves the innings on record untouched.
    Transaction last = innings.currentTransaction;
    last.processOverEnd();
    return last;
}

int getMatchTarget(const Transaction& endOfFirst)
{
    // Not the live target: ending the second innings goes back to the first, which has none.
    const auto revised = store::MatchTargetManager().getLatestMatchTarget(endOfFirst.matchId);
    // Without a stored revision the chase has to pass the first side's runs: after 150, a score of
    // 150 ties and 151 wins.
    return revised.id > 0 ? revised.target : endOfFirst.score.runs;
}

/// Here team 1 is the side that batted first, wherever the fixture names it.
void updateShorterVersion(MatchFixture& fixture, const QList<Innings>& innings)
{
    const Transaction first = endOf(innings.first());
    fixture.team1Innings1Overs = first.score.overs;
    fixture.team1Innings1Score = first.score.runs;
    fixture.Team1Innings1Wickets = first.score.wickets;
    // With one innings there is no chase, and the typed result stays.
    if (innings.size() < 2)
        return;

    const Transaction second = endOf(innings.at(1));
    fixture.team2Innings1Overs = second.score.overs;
    fixture.team2Innings1Score = second.score.runs;
    fixture.Team2Innings1Wickets = second.score.wickets;
    fixture.result = resultOf({.defendingSide = first.battingTeamName,
                               .chasingSide = second.battingTeamName,
                               .target = getMatchTarget(first),
                               .runs = second.score.runs,
                               .wicketsInHand = scoring::wicketsInHand(second)});
}

} // namespace

void EndMatchPopup::opening()
{
    _players->offer(store::PlayerManager().getMatchPlayersAll(liveMatchId()));
    // value(0) gives a default innings rather than failing when the list is empty.
    _teams->offer(liveState().arrInnings.value(0).currentTransaction);
}

void EndMatchPopup::save(const QString& typedResult)
{
    const auto winner = _teams->selected();
    const auto player = _players->selected();
    if (!winner || !player)
        return;

    guarded([&] {
        enterForMatch([&](scoring::ScoreboardState& state) {
            MatchFixture& fixture = state.matchFixture;
            fixture.IsMatchComplete = true;
            fixture.winningTeamName = winner->name;
            fixture.manOfTheMatch = player->name;
            fixture.result = typedResult;
            // Comes after the typed result, which a chase overwrites, and before the save, so that
            // the totals are stored too.
            if (fixture.isLimitedOvers())
                updateShorterVersion(fixture, state.arrInnings);
            store::MatchFixtureManager().saveOrUpdate(fixture);
        });
        close();
    });
}

} // namespace ui
