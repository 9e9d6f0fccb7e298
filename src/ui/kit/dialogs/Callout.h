#pragma once

#include "ui/kit/stage/Popup.h"

namespace ui {

/// A panel that pops out of a control and points at it. A tap outside closes it, not accepted.
/// The root of its skin is a CalloutFrame.
class Callout : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF arrow READ arrow NOTIFY arrowChanged)

public:
    using Popup::Popup;

    /// Opens it below the control, or above it when there is more room there. Plain open() points
    /// at the owner.
    Q_INVOKABLE void openAt(QQuickItem* control);

    /// The point on the edge of the panel from which the arrow rises.
    [[nodiscard]] QPointF arrow() const { return _arrow; }

signals:
    void arrowChanged();

protected:
    void tappedOutside() override { close(); }
    [[nodiscard]] const QQuickItem* anchor() const override
    {
        return _anchor ? _anchor.data() : owner();
    }
    [[nodiscard]] QRectF placeSkin(const QSizeF& wanted, const QRectF& room) override;

private:
    QPointer<QQuickItem> _anchor;
    QPointF _arrow;
};

} // namespace ui
