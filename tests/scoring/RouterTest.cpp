/*
 * Checks which router commands open a stored match, and which of them add an innings in each kind
 * of match.
 */
#include "scoring/MatchTest.h"

namespace scoring {
namespace {

using Router = MatchTest;

TEST_F(Router, OpensAMatchForItsReportButNotForItsSummary)
{
    play("1 4");
    const QStringList shown = everythingShown();
    const store::MatchFixture fixture = liveState().matchFixture;
    // Only the fixture's id and version are put back after the reset, so for the report to show
    // the same as before, the rest has to come from the store.
    model.reset();
    model.update([&fixture](ScoreboardState& state) {
        state.matchFixture = {.id = fixture.id, .versionName = fixture.versionName};
    });

    hands.send(Command::RECENT_MATCH_SUMMARY);
    hands.send(Command::MODE_CHANGE_STRIKER);
    EXPECT_FALSE(liveState().currentTrans);

    hands.send(Command::RECENT_MATCH_REPORT);
    EXPECT_EQ(everythingShown(), shown);
    EXPECT_EQ(liveState().matchFixture, fixture);
}

TEST_F(Router, OpensFurtherInningsOnlyInAMultiDayMatch)
{
    // Each letter is the batting side of one innings. In the multi-day match B follows A and then
    // follows on, giving ABB; in limited overs neither command adds an innings.
    for (const auto& [version, batting] : {std::pair{limitedOvers, "A"}, {multiDay, "ABB"}}) {
        start(version);
        for (const QString& mode : {Command::MODE_CHANGEINNINGS, Command::MODE_FOLLOWON}) {
            play("1");
            if (version == limitedOvers && mode == Command::MODE_FOLLOWON)
                expectRefusal("A limited-overs match has no follow-on.", [&] { hands.send(mode); });
            else
                hands.send(mode);
        }
        QString sides;
        for (const delivery::Innings& innings : liveState().arrInnings)
            sides += innings.currentTransaction.battingTeamName;
        EXPECT_EQ(sides, batting);
    }
}

} // namespace
} // namespace scoring
