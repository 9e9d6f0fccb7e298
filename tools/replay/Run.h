#pragma once

#include "replay/Hands.h"

#include <functional>
#include <memory>

namespace replay {

using HandsMaker = std::function<std::unique_ptr<Hands>(const QString& database)>;

/// The work of the replay program, whichever hands do it. Answers its exit status.
///
/// Carries out the script that the program's arguments name, one action a line, and prints the
/// number of each line when it is done. An action that fails ends the run with its line number and
/// the reason.
[[nodiscard]] int run(const HandsMaker& makeHands);

} // namespace replay
