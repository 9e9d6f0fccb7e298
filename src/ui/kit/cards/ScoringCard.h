#pragma once

#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// A title and one figure, as large as the card's height allows, for a dark ground.
class ScoringCard : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)
    Q_PROPERTY(QString content MEMBER _content NOTIFY contentChanged)
    Q_PROPERTY(qreal zoom MEMBER _zoom NOTIFY zoomChanged)

public:
    using Skinnable::Skinnable;

signals:
    void titleChanged();
    void contentChanged();
    void zoomChanged();

private:
    QString _title;
    QString _content;
    qreal _zoom = 1;
};

} // namespace ui
