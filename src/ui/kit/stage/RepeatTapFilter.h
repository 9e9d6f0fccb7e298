#pragma once

#include <QPointF>

class QPointerEvent;

namespace ui {

/// Picks out the second half of a double tap whose first half changed what lies under the finger.
class RepeatTapFilter {
public:
    /// The last tap opened or closed something: the same tap again would hit what was not aimed at.
    void arm() { _armed = true; }

    /// Hears every touch and mouse event, and answers whether it belongs to such a second tap.
    [[nodiscard]] bool swallows(const QPointerEvent& event);

private:
    [[nodiscard]] bool repeatsLastTap(const QPointerEvent& event) const;

    bool _armed = false;
    bool _swallowing = false;
    QPointF _lastPosition;
    quint64 _lastTimestamp = 0;
};

} // namespace ui
