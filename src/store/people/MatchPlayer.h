#pragma once

#include "store/TableDao.h"

namespace store {

/// A player of a side in one match. Balls and figures know a player by this id.
struct MatchPlayer {
    int id = 0;
    int matchId = 0;
    int teamTourId = 0;
    /// The id of the TeamTournamentPlayer.
    int playerId = 0;
    int battingOrder = 0;
    QString battingStyle;
    QString bowlingStyle;
    bool isSubstitute = false;
    QDateTime lastUpdate;
    /// The person's display name: read, never written.
    QString playerName;

    bool operator==(const MatchPlayer&) const = default;
};

/// A look-up of one player answers an empty record when it finds none.
class MatchPlayerDao : public TableDao<MatchPlayer> {
public:
    MatchPlayerDao();

    void deleteMatchPlayers(int matchId, int teamTourId);
    void updateBattingOrder(int battingOrder, int matchId, int teamTourId, int playerId);
    [[nodiscard]] MatchPlayer getMatchPlayer(int id) const;
    [[nodiscard]] QList<MatchPlayer> getMatchPlayers() const;
    [[nodiscard]] QList<MatchPlayer> getMatchPlayersByMatch(int matchId) const;
    [[nodiscard]] MatchPlayer getMatchPlayerByPlayerTeamTour(int matchId, int playerId,
                                                             int teamTourId) const;
    [[nodiscard]] MatchPlayer getMatchPlayerByMatch(int matchId, int teamTourId,
                                                    int playerId) const;

    /// The side in batting order.
    [[nodiscard]] QList<MatchPlayer> getPlayers(int matchId, int teamTourId) const;

    [[nodiscard]] QList<MatchPlayer> getTopTwoBatsman(int matchId, int teamTourId) const;

    /// The last two in the order who are not substitutes, the very last first.
    [[nodiscard]] QList<MatchPlayer> getTopTwoBowler(int matchId, int teamTourId) const;

    /// Those who have no batting row in the match, substitutes left out.
    [[nodiscard]] QList<MatchPlayer> getUpcommingBatsmen(int matchId, int teamTourId) const;

    /// The next in the order after the highest who has a batting row. His name is not read.
    [[nodiscard]] MatchPlayer getMatchPlayerBatsman(int matchId, int teamTourId) const;
};

class MatchPlayerManager : MatchPlayerDao {
public:
    using MatchPlayerDao::create;
    using MatchPlayerDao::deleteMatchPlayers;
    using MatchPlayerDao::getMatchPlayer;
    using MatchPlayerDao::getMatchPlayerBatsman;
    using MatchPlayerDao::getMatchPlayerByMatch;
    using MatchPlayerDao::getMatchPlayerByPlayerTeamTour;
    using MatchPlayerDao::getMatchPlayers;
    using MatchPlayerDao::getMatchPlayersByMatch;
    using MatchPlayerDao::getPlayers;
    using MatchPlayerDao::getTopTwoBatsman;
    using MatchPlayerDao::getTopTwoBowler;
    using MatchPlayerDao::getUpcommingBatsmen;
    using MatchPlayerDao::saveOrUpdate;
    using MatchPlayerDao::update;
    using MatchPlayerDao::updateBattingOrder;
};

} // namespace store
