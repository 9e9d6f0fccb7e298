#pragma once

#include <QString>

namespace platform {

/// What the device says of itself and of its screen.
struct DeviceDescription {
    QString manufacturer;
    int screenResolutionX = 0;
    int screenResolutionY = 0;
    int screenDpi = 0;
};

/// The device that the application runs on. Its figures are 0 when there is no screen.
[[nodiscard]] DeviceDescription deviceDescription();

} // namespace platform
