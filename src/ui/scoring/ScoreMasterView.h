#pragma once

#include "ui/kit/stage/ViewStack.h"

namespace ui {

class ScoreCardEvent;

/// The screen on which the open match is scored: it switches between the field view, the scorecard
/// and the over edit when one of them asks. The banner shows while it is active.
class ScoreMasterView : public ui::View {
    Q_OBJECT
    QML_ELEMENT

public:
    ScoreMasterView();

    /// The inner stack.
    [[nodiscard]] ViewStack& scoreModule() const;

protected:
    void activated() override;
    void deactivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void navigate(ScoreCardEvent& event);
    void showBanner();
};

} // namespace ui
