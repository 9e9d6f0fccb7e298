#pragma once

#include "delivery/Player.h"

#include <array>

namespace delivery {

/// One side of the match, its players listed in the batting order of the first innings.
struct Team {
    int id = 0;
    QString name;
    QList<Player> players;

    /// A copy of the player with that id; the empty player if the side has none.
    [[nodiscard]] Player getPlayer(int playerId) const;
    [[nodiscard]] Player getPlayerByOrder(int innings, int order) const;
    [[nodiscard]] bool hasPlayer(int playerId) const { return getPlayer(playerId).id > 0; }

    /// Who bowls when nobody has been named: the last two of the list who are not substitutes, the
    /// very last first. 0 for each that the side lacks.
    [[nodiscard]] std::array<int, 2> lastTwoBowlers() const;

    /// Puts the player in the place of the one with his id, if there is one.
    void updatePlayer(const Player& player);

    /// Changes a player's figures in place.
    void editPlayerInfo(int playerId, int innings, std::invocable<PlayerInfo&> auto&& edit)
    {
        if (const auto own = std::ranges::find(players, playerId, &Player::id);
            own != players.end())
            own->editPlayerInfo(innings, edit);
    }

    void addPlayerByOrder(const Player& player);
    void switchBattingOrder(int playerA, int playerB, int innings);

    bool operator==(const Team&) const = default;

private:
    void sortPlayers();
};

using ITeam = Team;

} // namespace delivery
