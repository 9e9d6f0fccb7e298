#include "ui/scoring/ScoreMasterView.h"

#include "platform/AdBanner.h"

using namespace Qt::StringLiterals;

namespace ui {
namespace {

constexpr QSize bannerSize(480, 75);

} // namespace

ScoreMasterView::ScoreMasterView() : View(u"Scoreboard - Field"_s) {}

void ScoreMasterView::activated()
{
    showBanner();
}

void ScoreMasterView::deactivated()
{
    platform::AdBanner::getInstance().hide();
}

void ScoreMasterView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    View::geometryChange(newGeometry, oldGeometry);
    if (platform::AdBanner::getInstance().isShown())
        showBanner();
}

void ScoreMasterView::showBanner()
{
    const QSize corner = size().toSize() - bannerSize;
    platform::AdBanner::getInstance().show({QPoint(corner.width(), corner.height()), bannerSize});
}

} // namespace ui
