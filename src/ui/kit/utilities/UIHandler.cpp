/*
 * Picks a scale ratio from a table by screen width, dpi and sometimes height, then stores it in
 * UIUtility.
 */
#include "ui/kit/utilities/UIHandler.h"

#include "ui/kit/utilities/UIUtility.h"

#include <optional>

namespace ui::UIHandler {
namespace {

struct KnownScreen {
    int width;
    QList<int> dpis;
    qreal ratio;
    // Without a height the row fits screens of any height.
    std::optional<int> height = std::nullopt;
};

qreal scaleRatioOf(const platform::DeviceDescription& device)
{
    // The first match wins, so a row with a height must stand before its twin without one: 1440 by
    // 900 at 275 dpi gets 0.5, other heights get 0.6.
    static const QList<KnownScreen> screens{
        {1024, {200}, 0.53},
        {800, {213, 215}, 0.65},
        {800, {240}, 0.44},
        {1440, {133}, 0.65},
        {1440, {144}, 0.4},
        {1440, {165, 180, 181}, 0.41},
        {1440, {168}, 0.82},
        {1440, {170}, 0.9},
        {1440, {216, 217, 228, 245, 246, 252, 265}, 0.43},
        {1440, {233, 235, 256, 259}, 0.44},
        {1440, {275}, 0.5, 900},
        {1440, {275}, 0.6},
    };

    // The table is consulted only if the manufacturer text contains one of these words, in this
    // exact case.
    if (!device.manufacturer.contains(u"Android") && !device.manufacturer.contains(u"Windows"))
        return 1;
    for (const KnownScreen& screen : screens) {
        if (screen.width == device.screenResolutionX && screen.dpis.contains(device.screenDpi) &&
            (!screen.height || screen.height == device.screenResolutionY))
            return screen.ratio;
    }
    return 1;
}

} // namespace

void fixInterface(const platform::DeviceDescription& device)
{
    UIUtility::getInstance().setScaleRatio(scaleRatioOf(device));
}

} // namespace ui::UIHandler
