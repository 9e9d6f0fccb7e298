#pragma once

#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// An area that answers to a two-finger tap, a right click, or Enter when the keyboard is on it.
class TwoFingerTapArea : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TwoFingerTapArea(QQuickItem* parent = nullptr);

signals:
    void tapped();

protected:
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qsizetype _mostFingers = 0;
};

} // namespace ui
