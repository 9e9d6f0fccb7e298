#pragma once

#include <QStringList>

namespace support {

/// Recounts the cards of every stored innings from its balls, in SQL and so without the rules that
/// wrote them. Returns a line for each row that disagrees.
[[nodiscard]] QStringList audit();

} // namespace support
