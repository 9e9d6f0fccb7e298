#pragma once

#include "platform/Device.h"

/// Fits the screens to the tablets that are known to need it.
namespace ui::UIHandler {

/// Looks the device up and sets the scale ratio of UIUtility: 1 for a device that is not known.
void fixInterface(const platform::DeviceDescription& device = platform::deviceDescription());

} // namespace ui::UIHandler
