/*
 * Looks players up by id or batting order and edits the side's list. Lookups hand out copies, so a
 * change goes back through updatePlayer or editPlayerInfo, which do nothing when the id is absent.
 * Adding a player or switching two sorts the list again.
 */
#include "delivery/Team.h"

namespace delivery {

Player Team::getPlayer(int playerId) const
{
    const auto player = std::ranges::find(players, playerId, &Player::id);
    return player == players.end() ? Player() : *player;
}

Player Team::getPlayerByOrder(int innings, int order) const
{
    const auto player = std::ranges::find(
        players, order, [innings](const Player& p) { return p.getPlayerInfo(innings).orderNo; });
    return player == players.end() ? Player() : *player;
}

std::array<int, 2> Team::lastTwoBowlers() const
{
    std::array<int, 2> bowlers{};
    // The next slot to fill: with ids 7, 8, 9 and 9 a substitute, the backward walk gives 8, then
    // 7.
    auto free = bowlers.begin();
    for (auto player = players.crbegin(); player != players.crend() && free != bowlers.end();
         ++player) {
        if (!player->substitute)
            *free++ = player->id;
    }
    return bowlers;
}

void Team::updatePlayer(const Player& player)
{
    if (const auto own = std::ranges::find(players, player.id, &Player::id); own != players.end())
        *own = player;
}

void Team::addPlayerByOrder(const Player& player)
{
    if (hasPlayer(player.id))
        return;
    players.append(player);
    sortPlayers();
}

void Team::switchBattingOrder(int playerA, int playerB, int innings)
{
    // Both numbers are read before either is written; otherwise the second player would get his
    // own number back. From 3 and 5, A ends on 5 and B on 3.
    const int orderA = getPlayer(playerA).getPlayerInfo(innings).orderNo;
    const int orderB = getPlayer(playerB).getPlayerInfo(innings).orderNo;
    editPlayerInfo(playerA, innings, [orderB](PlayerInfo& figures) { figures.orderNo = orderB; });
    editPlayerInfo(playerB, innings, [orderA](PlayerInfo& figures) { figures.orderNo = orderA; });
    sortPlayers();
}

void Team::sortPlayers()
{
    // The key is the first-innings number whichever innings was switched, and players with equal
    // numbers keep their relative order.
    std::ranges::stable_sort(players, {},
                             [](const Player& player) { return player.getPlayerInfo(1).orderNo; });
}

} // namespace delivery
