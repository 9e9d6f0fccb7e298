#pragma once

#include <QDir>

namespace platform {

/// The user's documents folder, made if it is missing. Throws Error when it cannot be made.
[[nodiscard]] QDir documentsFolder();

/// The folder of the running program, beside which its data files lie.
[[nodiscard]] QDir applicationFolder();

} // namespace platform
