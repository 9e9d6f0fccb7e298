#pragma once

#include "platform/Error.h"
#include "ui/kit/stage/Stage.h"

#include <QEventPoint>
#include <QImage>
#include <QQuickItem>

#include <chrono>
#include <functional>

namespace driver {

/// The scorer could not have done what the driver was asked to do.
class DriverError : public platform::Error {
public:
    using Error::Error;
};

/// Lets a program run the screens without a display, on screens named by their sizes: the primary
/// "1920x1200" and "1024x768". Call it before the QGuiApplication is made.
void useOffscreenPlatform();

/// Works the screens as a scorer does, by real touch, mouse and key events.
///
/// A control is named by its object name or by its text, and if that is not enough also by the
/// control that it lies `within`. While a dialog is open only its own controls are found. The
/// driver keeps a clock of its own and draws no frame, so nothing waits for real time.
class TouchDriver : private QObject {
public:
    /// Shows the window.
    explicit TouchDriver(ui::Stage& stage);

    /// The one visible control of that name. Throws when there is none, or more than one.
    [[nodiscard]] QQuickItem& find(const QString& name, const QString& within = {});
    [[nodiscard]] bool sees(const QString& name, const QString& within = {});

    /// The row of a list by its place, counted from 0, scrolled into sight.
    [[nodiscard]] QQuickItem& row(const QString& list, int index);

    /// The `text` property of a control.
    [[nodiscard]] QString text(const QString& name, const QString& within = {});

    /// All that can be read within a control; without one, in the top dialog or else the window.
    [[nodiscard]] QStringList texts(const QString& within = {});

    /// The heading of the top dialog, or the empty text when none is open.
    [[nodiscard]] QString dialogTitle();

    /// Scrolls to a control and taps it. Throws when it is disabled or covered.
    void tap(const QString& name, const QString& within = {}) { tap(find(name, within)); }
    void tap(QQuickItem& control) { tapAt(reach(control)); }
    void doubleTap(const QString& name, const QString& within = {});
    void twoFingerTap(const QString& name, const QString& within = {});
    void drag(const QString& name, const QPointF& by);

    /// Taps a point of the window, whatever lies there.
    void tapAt(const QPointF& point);

    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void turnWheel(const QString& name, int notches);

    /// Taps a text field and types over what it holds.
    void enter(const QString& field, const QString& text);
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    void resize(const QSize& size);
    [[nodiscard]] QImage screenshot();

    /// Runs the event loop, timers included, until the condition holds. Throws if it never does.
    void waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds patience = std::chrono::seconds(10));

    /// Ends the animations and lays the screen out, as a moment's wait would.
    void settle();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    [[nodiscard]] QQuickItem& scope(const QString& within);
    [[nodiscard]] QList<QQuickItem*> search(const QString& name, const QString& within);
    [[nodiscard]] QPointF reach(QQuickItem& control);
    void touch(QEventPoint::State state, const QList<QPointF>& fingers);
    void touchAndLift(const QList<QPointF>& fingers);
    void pause();

    ui::Stage& _stage;
    quint64 _milliseconds = 0;
};

} // namespace driver
