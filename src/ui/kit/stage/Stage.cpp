/*
 * Runs the application's window: it fits the content to it, stacks the popups and looks at input
 * before Qt Quick does. Pointer and key events enter through event(), which either deals with them
 * or hands them to QQuickWindow. The popup list, whose last entry is the top one, decides where
 * keyboard focus may go. The constructor registers the window for current(), and the destructor
 * withdraws it.
 */
#include "ui/kit/stage/Stage.h"

#include "ui/kit/stage/Popup.h"

#include <QDir>
#include <QFontDatabase>
#include <QPropertyAnimation>

#include <mutex>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

constexpr int animationMilliseconds = 120;

Stage* currentStage = nullptr;

bool holds(const Popup& popup, const QQuickItem* item)
{
    return item == &popup || popup.isAncestorOf(item);
}

} // namespace

Stage::Stage()
{
    Q_ASSERT(!currentStage);
    currentStage = this;

    loadFonts();
    _engine.addImportPath(u"qrc:/qml"_s);

    connect(this, &QWindow::widthChanged, this, &Stage::fitContent);
    connect(this, &QWindow::heightChanged, this, &Stage::fitContent);
}

Stage::~Stage()
{
    // This body runs before the members are destroyed, so the skin and the content go while
    // _engine still exists.
    if (_content)
        _content->releaseSkin();
    _content.reset();
    currentStage = nullptr;
}

void Stage::loadFonts()
{
    // Later calls return at once, so the constructor can call this even if it was already called
    // before the window was made.
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        for (const QFileInfo& font : QDir(u":/fonts"_s).entryInfoList())
            QFontDatabase::addApplicationFont(font.filePath());
    });
}

Stage& Stage::current()
{
    Q_ASSERT(currentStage);
    return *currentStage;
}

void Stage::setContent(std::unique_ptr<Skinnable> content)
{
    // The pointer must not be null, as it is used at once. Assigning destroys the former content,
    // and its scale connection goes with it.
    _content = std::move(content);
    _content->setParentItem(contentItem());
    // With the default origin, the centre, a scaled item would move away from the window's corner.
    _content->setTransformOrigin(QQuickItem::TopLeft);
    connect(_content.get(), &QQuickItem::scaleChanged, this, &Stage::fitContent);
    fitContent();
}

void Stage::fitContent()
{
    // At scale 0.5 a window 1000 wide gives the content a width of 2000, which is drawn 1000 wide.
    // The window can be resized before it has content, hence the check.
    if (_content)
        _content->setSize(QSizeF(size()) / _content->scale());
}

Popup* Stage::topPopup() const
{
    return _popups.isEmpty() ? nullptr : _popups.last();
}

void Stage::addPopup(Popup& popup)
{
    popup.setParentItem(content());
    // Counting on from the top popup keeps the new one highest after a lower one has gone: with 1
    // and 2 open and 1 removed, the next gets 3.
    popup.setZ(_popups.isEmpty() ? 1 : topPopup()->z() + 1);
    _popups.append(&popup);
    ignoreRepeatTap();
}

void Stage::removePopup(Popup& popup)
{
    _popups.removeOne(&popup);
    ignoreRepeatTap();
}

QAbstractAnimation& Stage::animate(QQuickItem& item, const QByteArray& property, qreal to)
{
    // No start value is set, so the item moves from where it is now. The animation deletes itself
    // when it stops, so callers must not keep the returned reference beyond that.
    auto* animation = new QPropertyAnimation(&item, property, this);
    animation->setEndValue(to);
    animation->setDuration(animationMilliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return *animation;
}

bool Stage::event(QEvent* event)
{
    bool handled = false;
    if (event->isPointerEvent()) {
        const auto& pointer = *static_cast<QPointerEvent*>(event);
        if (pointer.isBeginEvent())
            setKeyboardInUse(false);
        // A swallowed event is accepted below and never reaches QQuickWindow, so no item sees it.
        handled = _repeatTaps.swallows(pointer);
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        setKeyboardInUse(true);
        // The popup goes first: it pulls stray focus inside, so that Enter then presses a button
        // of the popup and not one beneath it.
        handled = keepFocusInPopup(key) || pressButtonOnEnter(key);
    }
    if (handled)
        event->accept();
    return handled || QQuickWindow::event(event);
}

void Stage::setKeyboardInUse(bool inUse)
{
    if (std::exchange(_keyboardInUse, inUse) != inUse)
        emit keyboardInUseChanged();
}

/// Answers true when the key was a Tab, which it has then carried out.
bool Stage::keepFocusInPopup(const QKeyEvent& key)
{
    Popup* popup = topPopup();
    if (!popup || key.type() != QEvent::KeyPress)
        return false;
    // This applies to every key press, not just Tab. A null focus item counts as outside.
    if (!holds(*popup, activeFocusItem()))
        popup->forceActiveFocus();
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return false;

    // Going backwards may arrive as Backtab or as Tab with Shift.
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    QSet<const QQuickItem*> passed;
    // The focus chain runs through the whole window, so the walk passes over items outside the
    // popup until it comes round to one inside. The set ends it when the chain repeats without
    // finding any.
    for (QQuickItem* item = activeFocusItem(); item && !passed.contains(item);) {
        passed.insert(item);
        item = item->nextItemInFocusChain(forward);
        if (holds(*popup, item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

/// Qt's buttons answer to the space bar alone.
bool Stage::pressButtonOnEnter(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (!activeFocusItem() || !activeFocusItem()->inherits("QQuickAbstractButton"))
        return false;

    // Press and release are each translated, as a button needs both to click. Repeats are consumed
    // without a space, so holding Enter presses once. Calling the base class directly keeps the
    // made-up key out of the checks above.
    if (!key.isAutoRepeat()) {
        QKeyEvent space(key.type(), Qt::Key_Space, Qt::NoModifier);
        QQuickWindow::event(&space);
    }
    return true;
}

} // namespace ui
