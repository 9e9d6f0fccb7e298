#pragma once

#include "platform/Logger.h"

#include <QObject>

/// Hands out loggers that are named after a class.
namespace ui::Logutil {

/// The name of the class without its namespace.
[[nodiscard]] QString plainClassName(const QMetaObject& type);

[[nodiscard]] platform::Logger getLogger(const QObject& object);

} // namespace ui::Logutil
