#pragma once

#include "ui/kit/events/ScoreWidgetEvent.h"
#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// The base of the cards that ask their holder for an action of the scoring pad.
class ActionCard : public ui::Skinnable {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Skinnable::Skinnable;

protected:
    /// Sends a ScoreWidgetEvent from the card. Answers whether the holder's handling ran to its
    /// end.
    bool request(const QString& mode, const QVariant& data = QString(), bool bubbles = false);
};

} // namespace ui
