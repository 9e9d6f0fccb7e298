/*
 * Checks the lookups and edits of a match on small made-up sides. The helpers build two teams of
 * three, whose player ids tell the side and the order (12 is the second player of side 1), and add
 * innings from pairs of batting side and runs. The tests then change a match or a team and read it
 * back through its own lookups.
 */
#include "delivery/Match.h"

#include "support/Printers.h"

namespace delivery {
namespace {

using testing::ElementsAre;

/// Three players, with ids from `id` * 10 + 1 and figures for two innings.
Team side(int id)
{
    Team team{.id = id};
    for (int order = 1; order <= 3; ++order) {
        team.players.append({.id = id * 10 + order,
                             .playerInningsInfo = {{.innings = 1, .orderNo = order},
                                                   {.innings = 2, .orderNo = order}}});
    }
    return team;
}

/// A match in its last innings, given each innings' batting side and runs.
Match match(std::initializer_list<std::pair<int, int>> innings)
{
    Match made{.team1 = side(1), .team2 = side(2)};
    for (const auto& [team, runs] : innings) {
        // The number is raised before use, so innings count from 1 and the last one added is the
        // current one. The fielding side is 3 minus the batting side: 1 gives 2, and 2 gives 1.
        made.addInnings({.inningsNo = ++made.currentInningsNo,
                         .battingTeam = team,
                         .fieldingTeam = 3 - team,
                         .currentTransaction = {.score = {.runs = runs}}});
    }
    return made;
}

QList<int> ids(const Team& team)
{
    QList<int> result;
    for (const Player& player : team.players)
        result.append(player.id);
    return result;
}

TEST(Match, KnowsItsSidesAndTheOppositionsLatestInnings)
{
    // Until the opposition has batted, a blank innings with batting side 0 comes back, and the
    // difference is 0.
    EXPECT_EQ(match({{1, 180}}).getOppositionInnings().battingTeam, 0);
    EXPECT_EQ(match({{1, 180}}).scoreDifference(), 0);
    EXPECT_EQ(match({{1, 180}, {2, 150}}).scoreDifference(), 30);

    // Side 2 bats twice in a row here. In the fourth innings the opposition's latest is therefore
    // the third and not the second, which simple alternation would give.
    const Match followedOn = match({{1, 500}, {2, 100}, {2, 450}, {1, 20}});
    EXPECT_EQ(followedOn.battingTeam().id, 1);
    EXPECT_EQ(followedOn.fieldingTeamOfInnings(3).id, 1);
    EXPECT_EQ(followedOn.getOppositionInnings().inningsNo, 3);
    EXPECT_EQ(followedOn.teamOfPlayer(12).id, 1);
    // There is no innings 9, and the lookup still answers with side 2.
    EXPECT_EQ(followedOn.battingTeamOfInnings(9).id, 2);
}

TEST(Match, OnlyTheFirstInningsOrderSortsASide)
{
    // In the first innings the swap of 11 and 13 also reorders the team's list.
    Match first = match({{1, 0}});
    first.switchBattingOrder(11, 13);
    EXPECT_THAT(ids(first.team1), ElementsAre(13, 12, 11));

    // In the second innings the list stays as it was, and only the order kept for that innings
    // changes: 23 is now first.
    Match second = match({{1, 0}, {2, 0}});
    second.switchBattingOrder(21, 23);
    EXPECT_THAT(ids(second.team2), ElementsAre(21, 22, 23));
    EXPECT_EQ(second.team2.getPlayerByOrder(2, 1).id, 23);
}

TEST(Match, AddsAPlayerOnceAndInHisOrder)
{
    Team team = side(1);
    // Id 13 is in the team already, so this entry is dropped and the player's empty name stays.
    team.addPlayerByOrder({.id = 13, .name = "again"});
    // Order 0 comes before the orders 1 to 3, so the new player goes to the front and not to the
    // end.
    team.addPlayerByOrder({.id = 14, .playerInningsInfo = {{.innings = 1, .orderNo = 0}}});
    EXPECT_THAT(ids(team), ElementsAre(14, 11, 12, 13));
    EXPECT_EQ(team.getPlayer(13).name, "");
}

TEST(Match, RenamesAPlayerInEveryRoleOfEveryInnings)
{
    Match played = match({{1, 0}, {2, 0}});
    // Player 11 appears as non-striker, bowler and fielder over two innings. Fielder 12 stands
    // beside him to show that others are left alone.
    played.innings[0].currentTransaction.nonStriker.id = 11;
    played.innings[1].currentTransaction.bowler.id = 11;
    played.innings[1].currentTransaction.fielders = {{.id = 12}, {.id = 11}};

    // The new id comes first, then the old one.
    played.updatePlayerNameAndId(99, 11, "Okafor");

    EXPECT_EQ(played.getInnings(1).currentTransaction.nonStriker.id, 99);
    EXPECT_EQ(played.getInnings(2).currentTransaction.bowler.name, "Okafor");
    EXPECT_EQ(played.getInnings(2).currentTransaction.fielders.first().name, "");
    EXPECT_EQ(played.getInnings(2).currentTransaction.fielders.last().name, "Okafor");
}

TEST(Match, KeepsInterruptionsById)
{
    Match played;
    played.addInterruption({.id = 1, .reason = "rain"});
    played.addInterruption({.id = 2, .reason = "tea"});
    played.updateInterruption({.id = 2, .reason = "bad light"});
    // An unknown id must not add an entry; otherwise two would remain after the removal below.
    played.updateInterruption({.id = 3, .reason = "unknown"});
    played.removeInterruption(1);

    ASSERT_EQ(played.interruptions.size(), 1);
    EXPECT_EQ(played.interruptions.first().reason, "bad light");
}

} // namespace
} // namespace delivery
