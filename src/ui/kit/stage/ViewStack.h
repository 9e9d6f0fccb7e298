#pragma once

#include "ui/kit/stage/View.h"

#include <concepts>
#include <memory>

namespace ui {

/// Shows one screen at a time. Screens are pushed and never popped, so a covered one is destroyed
/// with its controls, dialogs and timers, once the handler that covered it has ended.
class ViewStack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    enum class Transition { None, Slide };

    using QQuickItem::QQuickItem;

    /// Null until the first push.
    [[nodiscard]] View* activeView() const { return _activeView; }

    /// The active screen if it is of that class, else null.
    template <std::derived_from<View> Screen>
    [[nodiscard]] Screen* active() const
    {
        return qobject_cast<Screen*>(activeView());
    }

    /// The title of the active screen.
    [[nodiscard]] QString title() const { return _activeView ? _activeView->title() : QString(); }

    template <std::derived_from<View> Screen>
    void pushView(Transition transition = Transition::None)
    {
        pushView(std::make_unique<Screen>(), transition);
    }
    void pushView(std::unique_ptr<View> view, Transition transition = Transition::None);

signals:
    void titleChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    static void retire(View& view);

    QPointer<View> _activeView;
};

} // namespace ui
