#pragma once

#include "scoring/state/ScoreboardModel.h"
#include "store/match/MatchPowerPlay.h"

// What the scoring screens and their dialogs ask about the open match, and how they command it.
namespace ui {

/// Writes into the live scoring state, as a rule the input of the next command.
void enterForMatch(std::invocable<scoring::ScoreboardState&> auto&& change)
{
    scoring::ScoreboardModel::getInstance().update(change);
}

/// Carries out a command, by a mode of ScoreBoardEvent. Throws if it fails.
void sendCommand(QObject& sender, const QString& mode, const QVariant& data = QStringLiteral(""));

[[nodiscard]] int liveMatchId();
[[nodiscard]] bool isLimitedOvers();

/// The last stored ball of the running innings; an empty delivery before its first.
[[nodiscard]] delivery::Transaction lastBallBowled();

[[nodiscard]] QList<store::MatchPowerPlay> powerPlaysOfBattingSide();

} // namespace ui
