/*
 * Fills a description from Qt's system and primary-screen data, with the screen figures scaled to
 * physical pixels.
 */
#include "platform/Device.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace platform {

DeviceDescription deviceDescription()
{
    DeviceDescription device{.manufacturer = QSysInfo::prettyProductName()};
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt gives the size in device-independent pixels: 400 by 800 at a ratio of 2 becomes 800
        // by 1600.
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        device.screenResolutionX = pixels.width();
        device.screenResolutionY = pixels.height();
        device.screenDpi = qRound(screen->physicalDotsPerInch() * screen->devicePixelRatio());
    }
    return device;
}

} // namespace platform
