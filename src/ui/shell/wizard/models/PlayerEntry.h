#pragma once

#include "delivery/OrbelConstants.h"
#include "store/people/PlayerDTO.h"

namespace ui {

/// One player of a side's playing list.
struct PlayerEntry {
    QString name;
    int battingOrder = 0;
    QString battingStyle = delivery::OrbelConstants::BATTING_STYLE_RHB;
    QString bowlingStyle = delivery::OrbelConstants::BOWLING_STYLE_RAB;
    bool isSubstitute = false;
    /// Above 0 only for a known player; anybody else is found by name when the list is saved.
    int personId = 0;

    [[nodiscard]] static PlayerEntry known(const store::PlayerDTO& player)
    {
        return {player.name,         player.battingOrder, player.battingStyle,
                player.bowlingStyle, player.isSubstitute, player.personId};
    }

    bool operator==(const PlayerEntry&) const = default;
};

/// Gives each player the batting order of his place in the list.
inline void reorderPlayers(QList<PlayerEntry>& players)
{
    for (int order = 1; PlayerEntry & player : players)
        player.battingOrder = order++;
}

} // namespace ui
