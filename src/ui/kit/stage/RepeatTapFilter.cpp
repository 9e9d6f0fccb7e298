/*
 * Tracks where and when the last accepted tap ended, and once armed swallows a press that follows
 * too soon and too near, together with its moves and release. It must hear the events in order, as
 * a release is judged by its press.
 */
#include "ui/kit/stage/RepeatTapFilter.h"

#include <QLineF>
#include <QPointerEvent>

#include <utility>

namespace ui {
namespace {

constexpr quint64 doubleTapMilliseconds = 350;
constexpr qreal fingerWidth = 48;

} // namespace

bool RepeatTapFilter::swallows(const QPointerEvent& event)
{
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::MouseButtonPress:
        _swallowing = _armed && repeatsLastTap(event);
        // A swallowed tap keeps the filter armed but leaves the time alone: after a release at
        // 1000, presses at 1200 and 1340 are swallowed, one at 1400 passes.
        _armed = _swallowing;
        return _swallowing;
    case QEvent::TouchEnd:
    case QEvent::MouseButtonRelease:
        if (!_swallowing) {
            _lastPosition = event.points().first().scenePosition();
            _lastTimestamp = event.timestamp();
        }
        return std::exchange(_swallowing, false);
    case QEvent::TouchCancel:
        return std::exchange(_swallowing, false);
    default:
        return _swallowing;
    }
}

bool RepeatTapFilter::repeatsLastTap(const QPointerEvent& event) const
{
    return event.timestamp() - _lastTimestamp < doubleTapMilliseconds &&
           QLineF(_lastPosition, event.points().first().scenePosition()).length() < fingerWidth;
}

} // namespace ui
