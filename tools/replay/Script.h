#pragma once

#include "replay/Hands.h"

namespace replay {

/// Has the hands do what one line of a script says: a JSON object such as
/// `{"do": "ball", "runs": 2, "extras": ["WD"]}`.
void perform(const QByteArray& line, Hands& hands);

} // namespace replay
