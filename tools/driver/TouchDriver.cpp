/*
 * Plays the scorer's fingers, mouse and keyboard on a stage, and reads the screen back. A control
 * is looked for in the topmost dialog or, without one, in the content; it is then scrolled into
 * sight and checked to be within reach before events are sent at its middle. Time is simulated: an
 * event filter stamps input from a counter that pauses move on, so gestures are told apart without
 * real waiting. Searches settle the scene first, which brings animations to their end and finishes
 * the layout.
 */
#include "driver/TouchDriver.h"

#include "driver/Scene.h"
#include "ui/kit/stage/Popup.h"

#include <QAbstractAnimation>
#include <QTest>

using namespace Qt::StringLiterals;

namespace driver {
namespace {

constexpr quint64 millisecondsPerEvent = 20;
constexpr quint64 millisecondsBetweenActions = 1000;

const QPointingDevice* touchScreen()
{
    // Made on the first touch and shared by each driver from then on.
    static const QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

QString describe(const QQuickItem& item)
{
    const QString name = item.objectName();
    return name.isEmpty() ? u"%1 \"%2\""_s.arg(QLatin1StringView(item.metaObject()->className()),
                                               item.property("text").toString())
                          : name;
}

} // namespace

// The platform is chosen while the application object is constructed, so this has to be called
// before that.
void useOffscreenPlatform()
{
    // A window takes its size from its screen, and the platform's own is smaller than any we serve.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREENS);
    qputenv("QT_QUICK_BACKEND", "software");
}

TouchDriver::TouchDriver(ui::Stage& stage) : _stage(stage)
{
    // Installed before the window is shown, so that its input is stamped from the start.
    _stage.installEventFilter(this);
    _stage.show();
    _stage.requestActivate();
    waitUntil([this] { return _stage.isExposed() && _stage.isActive(); });
}

QQuickItem& TouchDriver::scope(const QString& within)
{
    // A named scope is itself looked for without one, so this goes only one step deeper.
    if (!within.isEmpty())
        return find(within);
    settle();
    // An open dialog hides the rest from the search, as it does from the scorer.
    return _stage.topPopup() ? *_stage.topPopup() : *_stage.content();
}

QList<QQuickItem*> TouchDriver::search(const QString& name, const QString& within)
{
    QQuickItem& root = scope(within);
    QList<QQuickItem*> found;
    const auto look = [&] {
        found = scene::named(root, name);
        return !found.isEmpty();
    };
    if (look())
        return found;

    const auto isList = [](const QQuickItem& item) { return item.inherits("QQuickItemView"); };
    // Nothing is in sight, so each list is paged through. The search stops at the first that has
    // the name and leaves it scrolled there.
    for (QQuickItem* list : scene::select(root, isList)) {
        if (scene::leafThrough(*list, look))
            break;
    }
    return found;
}

QQuickItem& TouchDriver::find(const QString& name, const QString& within)
{
    const QList<QQuickItem*> found = search(name, within);
    // Several matches are as wrong as none, since a tap on one of them would be a guess.
    if (found.size() != 1) {
        throw DriverError(u"%1 controls are named \"%2\". The screen reads: %3"_s.arg(
            QString::number(found.size()), name, texts(within).join(u" | ")));
    }
    return *found.first();
}

bool TouchDriver::sees(const QString& name, const QString& within)
{
    // This may scroll a list, as the search does.
    return !search(name, within).isEmpty();
}

QQuickItem& TouchDriver::row(const QString& list, int index)
{
    QQuickItem& view = find(list);
    QQuickItem* item = nullptr;
    const auto look = [&] {
        // Called by name, as the view's class is not part of the public interface of Qt. The
        // answer is null for a row that the view has not made yet.
        QMetaObject::invokeMethod(&view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
        return item != nullptr;
    };
    if (!look() && !scene::leafThrough(view, look))
        throw DriverError(u"%1 has no row %2."_s.arg(list).arg(index));
    scene::scrollIntoView(*item, item->boundingRect().center());
    return *item;
}

QString TouchDriver::text(const QString& name, const QString& within)
{
    return find(name, within).property("text").toString();
}

QStringList TouchDriver::texts(const QString& within)
{
    return scene::texts(scope(within));
}

QString TouchDriver::dialogTitle()
{
    const auto* title =
        _stage.topPopup() ? _stage.topPopup()->findChild<QObject*>("titleLbl") : nullptr;
    return title ? title->property("text").toString() : QString();
}

QPointF TouchDriver::reach(QQuickItem& control)
{
    if (!control.isEnabled())
        throw DriverError(u"%1 is disabled."_s.arg(describe(control)));

    // Not boundingRect(): a text field gives that of its text, which may be longer than the field.
    const QPointF middle = QRectF({}, control.size()).center();
    // Scrolling comes before the mapping below, because it changes where the middle lies in the
    // window.
    scene::scrollIntoView(control, middle);
    const QPointF point = control.mapToScene(middle);
    if (!QRectF({}, _stage.size()).contains(point))
        throw DriverError(u"%1 lies outside the window."_s.arg(describe(control)));

    // Whatever lies topmost at the point has to be the control or one of its descendants. A
    // control that takes no touch itself, such as a label, is not checked, and the tap goes to
    // what does take it.
    if (scene::takesTouch(control)) {
        const QQuickItem* touched = scene::touchedAt(*_stage.contentItem(), point);
        if (touched != &control && !control.isAncestorOf(touched))
            throw DriverError(u"%1 is covered."_s.arg(describe(control)));
    }
    return point;
}

void TouchDriver::tapAt(const QPointF& point)
{
    touchAndLift({point});
    pause();
}

void TouchDriver::doubleTap(const QString& name, const QString& within)
{
    const QPointF point = reach(find(name, within));
    touchAndLift({point});
    // A pause would set the taps a second apart, too far for a double tap. Settling adds nothing
    // to the clock itself, so only the events move it on, by 20 ms each.
    settle();
    tapAt(point);
}

void TouchDriver::twoFingerTap(const QString& name, const QString& within)
{
    const QPointF point = reach(find(name, within));
    // The fingers land 12 to either side of the middle, 24 apart.
    const QPointF apart(12, 0);
    touchAndLift({point - apart, point + apart});
    pause();
}

void TouchDriver::drag(const QString& name, const QPointF& by)
{
    constexpr int moves = 8;
    const QPointF start = reach(find(name));
    touch(QEventPoint::Pressed, {start});
    for (int move = 1; move <= moves; ++move) {
        // Dragging by 80 goes in eight steps of 10, each reckoned from the start so that rounding
        // does not add up.
        touch(QEventPoint::Updated, {start + by * move / moves});
        (void)_stage.grabWindow(); // Qt hands a moving finger on once a frame.
    }
    _milliseconds += millisecondsBetweenActions; // The finger rests, so that this is no flick.
    touch(QEventPoint::Released, {start + by});
    pause();
}

void TouchDriver::click(const QString& name, Qt::MouseButton button)
{
    QTest::mouseClick(&_stage, button, {}, reach(find(name)).toPoint());
    pause();
}

void TouchDriver::turnWheel(const QString& name, int notches)
{
    const QPointF point = reach(find(name));
    QWheelEvent wheel(point, _stage.mapToGlobal(point), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&_stage, &wheel);
    pause();
}

void TouchDriver::enter(const QString& field, const QString& text)
{
    tap(field);
    // Selecting the old text and deleting it makes the new text replace it instead of joining it.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void TouchDriver::type(const QString& text)
{
    for (const QChar letter : text) {
        for (const QEvent::Type stroke : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Qt's key codes for Latin letters are those of the capitals, so an "a" goes out as
            // Key_A with the text "a".
            QKeyEvent key(stroke, letter.toUpper().unicode(), Qt::NoModifier, letter);
            QCoreApplication::sendEvent(&_stage, &key);
        }
    }
    // One pause for the whole text, which thus counts as a single action.
    pause();
}

void TouchDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&_stage, key, modifiers);
    pause();
}

void TouchDriver::resize(const QSize& size)
{
    _stage.resize(size);
    // The window system may apply the size later, so the content has to have followed before the
    // call returns.
    waitUntil([&] { return _stage.contentItem()->size() == size; });
}

QImage TouchDriver::screenshot()
{
    settle();
    return _stage.grabWindow();
}

void TouchDriver::waitUntil(const std::function<bool()>& condition,
                            std::chrono::milliseconds patience)
{
    // qWaitFor() keeps handling events while it waits, so what is waited for can happen meanwhile.
    if (!QTest::qWaitFor(condition, static_cast<int>(patience.count())))
        throw DriverError(u"What was waited for did not happen."_s);
    settle();
}

void TouchDriver::settle()
{
    QCoreApplication::sendPostedEvents();
    for (auto* animation : _stage.findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly)) {
        // Jumping to the end makes the animation finish now, with whatever its finishing sets off.
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->totalDuration());
    }
    // Deferred deletions need to be asked for by type here. They go after the animations, whose
    // end may cause some, and before the layout, which should not count items about to vanish.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene::layOut(*_stage.contentItem());
}

void TouchDriver::touch(QEventPoint::State state, const QList<QPointF>& fingers)
{
    QList<QEventPoint> points;
    for (const QPointF& finger : fingers)
        points.emplace_back(static_cast<int>(points.size()), state, finger,
                            _stage.mapToGlobal(finger));
    // What QTest::touchEvent() does, without its sleep.
    qt_handleTouchEvent(&_stage, touchScreen(), points);
}

void TouchDriver::touchAndLift(const QList<QPointF>& fingers)
{
    touch(QEventPoint::Pressed, fingers);
    touch(QEventPoint::Released, fingers);
}

void TouchDriver::pause()
{
    // A second between actions keeps two taps in a row from being taken for a double tap.
    _milliseconds += millisecondsBetweenActions;
    QCoreApplication::sendPostedEvents();
}

bool TouchDriver::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->isInputEvent()) {
        _milliseconds += millisecondsPerEvent;
        // The stamps only ever rise, and they replace the real time, so the speed of the machine
        // has no say in how a gesture is read.
        static_cast<QInputEvent*>(event)->setTimestamp(_milliseconds);
    }
    // The event is only stamped, and goes on to the window.
    return false;
}

} // namespace driver
