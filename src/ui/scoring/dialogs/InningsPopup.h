#pragma once

#include "ui/kit/events/PopupMenuEvent.h"
#include "ui/kit/stage/Popup.h"

namespace ui {

/// Asks whether the next innings of a multi-day match is a follow-on. Its result is a code of
/// PopupMenuEvent.
class InningsPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    using Popup::Popup;

    Q_INVOKABLE void nextInnings() { close(true, PopupMenuEvent::MODE_QO_NEXTINNINGS); }
    Q_INVOKABLE void followOn() { close(true, PopupMenuEvent::MODE_QO_FOLLOWON); }
};

} // namespace ui
