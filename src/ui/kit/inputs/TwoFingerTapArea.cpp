/*
 * Maps a two-finger tap, a right click and the Return, Enter and Space keys to one tapped()
 * signal.
 */
#include "ui/kit/inputs/TwoFingerTapArea.h"

namespace ui {

TwoFingerTapArea::TwoFingerTapArea(QQuickItem* parent) : Skinnable(parent)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::RightButton);
    setActiveFocusOnTab(true);
}

void TwoFingerTapArea::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchBegin)
        _mostFingers = 0;
    // Fingers seldom land or lift together, so the highest count since TouchBegin decides; a third
    // finger rules the tap out.
    _mostFingers = qMax(_mostFingers, event->pointCount());
    if (event->type() == QEvent::TouchEnd && _mostFingers == 2)
        emit tapped();
}

void TwoFingerTapArea::mousePressEvent(QMouseEvent* event)
{
    // Without accepting the press, the item would not get the release that emits tapped().
    event->accept();
}

void TwoFingerTapArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (contains(event->position()))
        emit tapped();
}

void TwoFingerTapArea::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    event->setAccepted(key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
    if (event->isAccepted())
        emit tapped();
}

} // namespace ui
