#pragma once

#include "ui/kit/stage/View.h"

namespace ui {

/// The screen on which the open match is scored. The banner shows while it is active.
class ScoreMasterView : public ui::View {
    Q_OBJECT
    QML_ELEMENT

public:
    ScoreMasterView();

protected:
    void activated() override;
    void deactivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void showBanner();
};

} // namespace ui
