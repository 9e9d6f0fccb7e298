/*
 * Stores interruptions, penalties, power plays, targets, identifier mappings and sync settings,
 * then reads them back to pin down which keys select, rewrite or delete a row. Both suite names
 * alias the one QueryTest fixture. Row ids are expected to start at 1, so the order in which a
 * test saves its records fixes the ids it uses later.
 */
#include "store/QueryTest.h"
#include "store/match/MatchInterruption.h"
#include "store/match/MatchPenalty.h"
#include "store/match/MatchPowerPlay.h"
#include "store/match/MatchTarget.h"
#include "store/match/SyncSettings.h"
#include "store/match/ZOR.h"

namespace store {
namespace {

using Incidents = QueryTest;
using ServerLink = QueryTest;

TEST_F(Incidents, InterruptionsAreFoundByMatchSideAndStriker)
{
    MatchInterruptionManager manager;
    const auto ids = [](const auto& list) { return each(list, &MatchInterruption::id); };
    // Rows 2, 3 and 4 differ from row 1 in striker, side and match respectively, so a lookup that
    // ignored one of these keys would return an additional id.
    auto stored = manager.saveOrUpdateInterruptions({
        {.matchId = 1, .teamID = 2, .strikerBatsmanID = 3},
        {.matchId = 1, .teamID = 2, .strikerBatsmanID = 4},
        {.matchId = 1, .teamID = 5, .strikerBatsmanID = 3},
        {.matchId = 6, .teamID = 2, .strikerBatsmanID = 3},
    });
    EXPECT_EQ(ids(stored), "1, 2, 3, 4");
    EXPECT_EQ(ids(manager.getMatchInterruptionByTeam(1, 2)), "1, 2");
    EXPECT_EQ(ids(manager.getMatchInterruptionByBatsman(1, 2, 3)), "1");

    stored[0].reasonForInterruption = "Rain";
    // stored[0] already carries id 1, so create rewrites that row; a second insert would show up
    // as a further id for match 1.
    manager.create(stored[0]);
    manager.remove(2);
    EXPECT_EQ(ids(manager.getMatchInterruptionForMatch(1)), "1, 3");
    EXPECT_EQ(manager.getMatchInterruption(1).value().reasonForInterruption, "Rain");
}

TEST_F(Incidents, PenaltiesAreKnownByTheirBall)
{
    MatchPenaltyManager manager;
    MatchPenalty withoutBall{.matchId = 1, .innings = 1, .battingTeam = "A", .penaltyRuns = 5};
    MatchPenalty onBall{.matchId = 1,
                        .ballId = 40,
                        .innings = 1,
                        .battingTeam = "A",
                        .penaltyRuns = 5,
                        .lastUpdate = later};
    manager.saveOrUpdate(withoutBall);
    // A penalty with no ball has nothing to be recognised by, so the second save adds another row
    // of 5 runs. The one on ball 40 is found again below and goes from 5 to 10.
    manager.saveOrUpdate(withoutBall);
    manager.create(onBall);
    onBall.penaltyRuns = 10;
    manager.saveOrUpdate(onBall);

    EXPECT_EQ(manager.getPenaltyByBallId(1, 40), onBall);
    EXPECT_EQ(each(manager.getPenalties(1, "A"), &MatchPenalty::penaltyRuns), "5, 5, 10");
    EXPECT_TRUE(manager.getPenalties(1, "B").isEmpty());
    EXPECT_EQ(manager.getTotalPenalty(1, 2), 0);

    manager.remove(1, 40);
    EXPECT_FALSE(manager.getPenaltyByBallId(1, 40));
    EXPECT_EQ(manager.getTotalPenalty(1, 1), 10);
}

TEST_F(Incidents, RewritingAPenaltyWithoutABallSparesOtherMatches)
{
    MatchPenaltyManager manager;
    saved(manager, MatchPenalty{.matchId = 1, .innings = 1, .penaltyRuns = 5});
    MatchPenalty other = saved(manager, MatchPenalty{.matchId = 2, .innings = 1, .penaltyRuns = 5});
    other.penaltyRuns = 10;
    // Both rows lack a ball. An update keyed by the ball alone would turn the total of match 1
    // into 10 as well.
    manager.update(other);
    EXPECT_EQ(manager.getTotalPenalty(1, 1), 5);
    EXPECT_EQ(manager.getTotalPenalty(2, 1), 10);
}

TEST_F(Incidents, PowerPlaysBelongToASide)
{
    MatchPowerPlayManager manager;
    for (const auto& [side, start] : {std::pair{2, 36}, {2, 1}, {3, 11}, {2, 16}})
        saved(manager, MatchPowerPlay{.matchId = 1, .teamId = side, .startOver = start});
    // The argument is a row id, here the second row saved (start 1), not side 2.
    manager.deletePowerPlay(2);
    EXPECT_EQ(each(manager.getPowerPlay(1, 2), &MatchPowerPlay::startOver), "36, 16");
}

TEST_F(Incidents, TheLatestTargetHoldsAndStaysWithItsMatch)
{
    MatchTargetManager manager;
    EXPECT_EQ(manager.getLatestMatchTarget(1), MatchTarget());
    MatchTarget latest =
        saved(manager, MatchTarget{.matchId = 1, .target = 180, .lastUpdate = later});
    // Saved last but dated earlier, so it is the update time that makes 180 the latest.
    saved(manager, MatchTarget{.matchId = 1, .target = 200, .lastUpdate = earlier});

    latest.matchId = 2;
    latest.target = 150;
    // The row is found by its id and takes the new target, but it stays with match 1 despite the
    // changed field.
    manager.saveOrUpdate(latest);
    EXPECT_EQ(manager.getLatestMatchTarget(1).target, 150);

    manager.remove(latest.id);
    EXPECT_EQ(each(manager.getMatchTargets(1), &MatchTarget::target), "200");
}

TEST_F(ServerLink, MapsIdentifiersBothWaysWithinAType)
{
    ZORDao dao;
    ZOR mapping{"M-77", 4, ZOR::IDTYPE_MATCH};
    dao.create(mapping);
    EXPECT_EQ(dao.getByScorer(4, "MATCH"), mapping);
    EXPECT_EQ(dao.getByZOR("M-77", "MATCH"), mapping);
    EXPECT_EQ(dao.getByScorer(4, "TEAM"), (ZOR{"", 0, ""}));
    EXPECT_FALSE(dao.exists("M-77", "TEAM"));

    // The number has to agree as well: 5 is not the stored 4, so nothing is removed.
    dao.remove({"M-77", 5, "MATCH"});
    EXPECT_TRUE(dao.exists("M-77", "MATCH"));
    dao.remove(mapping);
    EXPECT_FALSE(dao.exists("M-77", "MATCH"));
}

TEST_F(ServerLink, UsesTheFirstSettings)
{
    SyncSettingsDao dao;
    EXPECT_EQ(dao.getSettings(), SyncSettings());
    const SyncSettings first = saved(dao, SyncSettings{.syncUrl = "sync", .scUrl = "live"});
    saved(dao, SyncSettings{.syncUrl = "other"});
    EXPECT_EQ(dao.getSettings(), first);
}

} // namespace
} // namespace store
