#pragma once

#include "delivery/OrbelConstants.h"
#include "delivery/PlayerInfo.h"

#include <QList>

#include <algorithm>
#include <concepts>
#include <functional>

namespace delivery {

/// A player of the match, with his figures for each innings. Id 0 is the empty player: nobody.
struct Player {
    static inline const QString& BATTING_STYLE_RHB = OrbelConstants::BATTING_STYLE_RHB;
    static inline const QString& BATTING_STYLE_LHB = OrbelConstants::BATTING_STYLE_LHB;
    static inline const QString& BOWLING_STYLE_RAB = OrbelConstants::BOWLING_STYLE_RAB;
    static inline const QString& BOWLING_STYLE_LAB = OrbelConstants::BOWLING_STYLE_LAB;

    int id = 0;
    QString name;
    bool substitute = false;
    QString battingStyle = BATTING_STYLE_RHB;
    QString bowlingStyle = BOWLING_STYLE_RAB;
    QList<PlayerInfo> playerInningsInfo;

    void addPlayerInfo(const PlayerInfo& figures) { playerInningsInfo.append(figures); }

    /// A copy of his figures in that innings; an empty record if he has none.
    [[nodiscard]] PlayerInfo getPlayerInfo(int innings) const;
    [[nodiscard]] const QList<PlayerInfo>& getAllPlayerInfo() const { return playerInningsInfo; }

    /// Changes his figures in that innings in place; does nothing if he has none.
    void editPlayerInfo(int innings, std::invocable<PlayerInfo&> auto&& edit)
    {
        const auto figures = std::ranges::find(playerInningsInfo, innings, &PlayerInfo::innings);
        if (figures != playerInningsInfo.end())
            std::invoke(edit, *figures);
    }

    void updatePlayerInfo(int innings, const PlayerInfo& figures);

    // Each passes the delivery on to his figures for its innings.
    void processBattingInfo(Transaction& ball);
    void processBowlingInfo(Transaction& ball);
    void processOut(Transaction& ball);
    void processBowlingOverInfo(const Transaction& ball);
    void undoBattingInfo(Transaction& ball);
    void undoBowlingInfo(Transaction& ball);
    void undoOut(Transaction& ball);
    void undoBowlingOverInfo(const Transaction& ball);

    bool operator==(const Player&) const = default;
};

using IPlayer = Player;

} // namespace delivery
