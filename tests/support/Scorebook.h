#pragma once

// A match written the way a scorer would, to be played and to be compared.

#include "replay/Hands.h"

namespace support {

inline const QString limitedOvers = QStringLiteral("Shorter Version");
inline const QString multiDay = QStringLiteral("Longer Version");

/// Side "A" of players "a1", "a2"…, who bat first, against side "B" of "b1", "b2"….
[[nodiscard]] replay::MatchSetup sidesAAndB(const QString& version, int playersASide = 11);

/// A ball in shorthand: runs, then any of these with a plus between.
///  - extras: `WD`, `NB` (`NB!` for an overstep), `BY`, `LB`, and `P` for a penalty
///  - `W` for bowled, or a dismissal's name; `~` before it is the non-striker, `:b3` the fielder
///
/// "1", "2WD", "4NB!+P", "1~RO:b3". A 4 or a 6 off the bat is a boundary.
[[nodiscard]] replay::Ball ballOf(const QString& shorthand);

/// Enters balls in shorthand, with blanks between: "1 4 WD W 0 2 6".
void play(replay::Hands& hands, const QString& balls);

/// Stores that many more matches, each with a copy of all the play of the latest one.
void storeCopies(int copies);

/// "a1 5(3) b b11", a line for each row of the open match's batting card.
[[nodiscard]] QStringList battingCard(int innings = 1);

/// "b11 1.2-0-5-1": overs, maidens, runs and wickets.
[[nodiscard]] QStringList bowlingCard(int innings = 1);

/// "12/1 1.2 a3* a2 b10": score, overs, striker, non-striker and bowler of the next ball.
[[nodiscard]] QString nextBall();

/// All that the live scoring state shows, but for ids and times.
[[nodiscard]] QStringList everythingShown();

/// All that is stored of the open match's play, but for ids and times.
[[nodiscard]] QStringList everythingStored();

} // namespace support
