#pragma once

#include "delivery/Innings.h"
#include "delivery/MatchInterruption.h"
#include "delivery/Team.h"

namespace delivery {

/// A match in memory. A look-up of a side that finds no match gives the second side.
struct Match {
    int id = 0;
    Team team1;
    Team team2;
    QList<Innings> innings;
    int currentInningsNo = 0;
    QList<MatchInterruption> interruptions;

    void addInnings(const Innings& added) { innings.append(added); }

    /// A copy of that innings; an empty one if the match has none.
    [[nodiscard]] Innings getInnings(int number) const;
    [[nodiscard]] Innings currentInnings() const { return getInnings(currentInningsNo); }
    [[nodiscard]] QList<Innings> getInningsByBattingTeam(int teamId) const;

    /// The latest innings of the side that is fielding; an empty one if it has not batted.
    [[nodiscard]] Innings getOppositionInnings() const;

    /// Makes the delivery the last one of its innings.
    void setLastDelivery(const Transaction& ball);

    /// By how much the current innings trails the one before it.
    [[nodiscard]] int scoreDifference() const;

    [[nodiscard]] const Team& getTeam(int teamId) const;
    [[nodiscard]] Team& getTeam(int teamId);
    [[nodiscard]] const Team& teamOfPlayer(int playerId) const;
    [[nodiscard]] const Team& battingTeamOfInnings(int number) const;
    [[nodiscard]] const Team& fieldingTeamOfInnings(int number) const;
    [[nodiscard]] const Team& battingTeam() const;
    [[nodiscard]] Team& battingTeam();
    [[nodiscard]] const Team& fieldingTeam() const;
    [[nodiscard]] Team& fieldingTeam();

    void switchBattingOrder(int playerA, int playerB);
    void updatePlayerNameToInnings(int playerId, const QString& name);
    void updatePlayerNameAndId(int newId, int oldId, const QString& name);

    void addInterruption(const MatchInterruption& added) { interruptions.append(added); }
    void updateInterruption(const MatchInterruption& interruption);
    void removeInterruption(int interruptionId);

    bool operator==(const Match&) const = default;
};

using IMatch = Match;

} // namespace delivery
