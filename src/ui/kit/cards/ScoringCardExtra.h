#pragma once

#include "ui/kit/cards/ExtrasVO.h"
#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// The extras of the innings, in total and by kind.
class ScoringCardExtra : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)
    Q_PROPERTY(ui::ExtrasVO extra MEMBER _extra NOTIFY extraChanged)

public:
    using Skinnable::Skinnable;

signals:
    void titleChanged();
    void extraChanged();

private:
    QString _title;
    ExtrasVO _extra;
};

} // namespace ui
