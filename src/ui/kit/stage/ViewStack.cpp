/*
 * Replaces the active screen: pushView() retires the old one, puts the new one in place, and only
 * then loads its skin and activates it. A retired screen is hidden at once but deleted later.
 */
#include "ui/kit/stage/ViewStack.h"

#include "platform/Heap.h"
#include "ui/kit/stage/Guard.h"
#include "ui/kit/stage/Stage.h"

namespace ui {
namespace {

constexpr qreal slideDistance = 160;

} // namespace

void ViewStack::pushView(std::unique_ptr<View> view, Transition transition)
{
    if (_activeView)
        retire(*_activeView);

    // Ownership passes from the unique_ptr to this stack, as the QObject parent.
    View* screen = view.release();
    _activeView = screen;
    screen->setParent(this);
    screen->setParentItem(this);
    screen->setSize(size());
    connect(screen, &View::titleChanged, this, &ViewStack::titleChanged);
    emit titleChanged();

    Stage::current().ignoreRepeatTap();
    if (transition == Transition::Slide) {
        screen->setX(slideDistance);
        Stage::current().animate(*screen, "x", 0);
    }
    // This comes last, so a screen whose skin or activation fails is already the active one, sized
    // and connected.
    guarded([screen] {
        screen->loadSkin();
        screen->activated();
    });
}

void ViewStack::retire(View& view)
{
    // The screens of its own stacks are covered with it.
    for (View* inner : view.findChildren<View*>()) {
        // Inner screens retired earlier are already hidden, so they are not deactivated twice. As
        // isVisible() is also false under a hidden parent, this loop must run before the view
        // itself is hidden.
        if (inner->isVisible())
            retire(*inner);
    }
    guarded([&view] { view.deactivated(); });
    view.setVisible(false);
    view.setEnabled(false);
    view.deleteLater();

    // A full scorecard is megabytes of controls, which the scorer's device should get back.
    connect(&view, &QObject::destroyed, &Stage::current(), platform::trimHeap,
            Qt::QueuedConnection);
}

void ViewStack::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_activeView)
        _activeView->setSize(size());
}

} // namespace ui
