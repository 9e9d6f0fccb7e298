#pragma once

// What a delivery must be like to go into the book. Each check throws a Refusal that says why not.

#include "delivery/Team.h"
#include "delivery/Transaction.h"

namespace scoring {

void requireOfSide(const delivery::Team& side, int playerId);

/// Its batsmen, bowler, fielders and the batsman let off all play for the right side.
void requirePlayers(const delivery::Transaction& ball, const delivery::Team& batting,
                    const delivery::Team& fielding);

/// Its runs and extras are ones that a ball can have.
void requireSoundRuns(const delivery::Transaction& ball);

/// Its shot is one of the three, and a boundary only with as many runs off the bat.
void requireSoundShot(const delivery::Transaction& ball);

/// At most one batsman is out, the non-striker only in a way that can befall him, and neither
/// retires: that is done between balls.
void requireSoundDismissals(const delivery::Transaction& ball);

/// Each of its batsmen is marked as retiring or not at all: a batsman is out on a ball.
void requireRetirementsOnly(const delivery::Transaction& ball);

/// The over has room for the delivery, which is about to be applied.
void requireRoomInOver(const delivery::Transaction& ball);

} // namespace scoring
