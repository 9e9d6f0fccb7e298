#pragma once

#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// The links to the scorecard and to editing the players.
class QuickHelpCard : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString EVENT_POPUP = QStringLiteral("popup");

    using Skinnable::Skinnable;

    Q_INVOKABLE void gotoScoreCard();
    Q_INVOKABLE void openPopup();
};

} // namespace ui
