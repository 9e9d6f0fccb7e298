#pragma once

#include "store/BaseDAO.h"

namespace store {

/// A player as a pick list shows him. It is read from several tables and never written.
struct PlayerDTO {
    int personId = 0;
    QString fullName;
    QString name;
    QString country;
    QString photoURL;
    QString bowlingStyle;
    QString battingStyle;
    int battingOrder = 0;
    bool isSubstitute = false;

    bool operator==(const PlayerDTO&) const = default;
};

/// A side's list names a person once for each category that he is of.
class PlayerDao : public BaseDAO<PlayerDTO> {
public:
    /// Every player, once for each match in which he was listed.
    [[nodiscard]] QList<PlayerDTO> getPlayers() const;

    /// None unless the person is of one category and was listed in one match.
    [[nodiscard]] std::optional<PlayerDTO> getPlayerById(int personId) const;

    [[nodiscard]] QList<PlayerDTO> getMatchPlayers(int matchId, int teamTourId) const;

    /// Both sides, with the styles registered for the person, and nobody marked a substitute.
    [[nodiscard]] QList<PlayerDTO> getMatchPlayersAll(int matchId) const;

    /// The side but for one person.
    [[nodiscard]] QList<PlayerDTO> getUpcommingBowler(int matchId, int teamTourId,
                                                      int personId) const;

    /// The side as it was in the match before its latest, in batting order.
    [[nodiscard]] QList<PlayerDTO> getLastMatchPlayers(int teamTourId) const;

protected:
    [[nodiscard]] PlayerDTO processRow(const Row& row) const override;
};

class PlayerManager : PlayerDao {
public:
    using PlayerDao::getLastMatchPlayers;
    using PlayerDao::getMatchPlayers;
    using PlayerDao::getMatchPlayersAll;
    using PlayerDao::getPlayerById;
    using PlayerDao::getPlayers;
    using PlayerDao::getUpcommingBowler;
};

} // namespace store
