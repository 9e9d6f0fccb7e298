/*
 * Runs a dialog from opening to answer. open() prepares the content, loads the skin at the first
 * use and hands over to show(), which joins the stage, covers it and takes the focus. While it is
 * open, changes in the anchor's geometry lay it out again, and event() keeps input from what lies
 * beneath. close() undoes all this through hide() before the handler hears the answer.
 */
#include "ui/kit/stage/Popup.h"

#include "ui/kit/stage/Guard.h"
#include "ui/kit/stage/Stage.h"

#include <QAbstractAnimation>
#include <QSGRectangleNode>

#include <algorithm>

namespace ui {
namespace {

constexpr qreal windowMargin = 16;
constexpr QColor shade(0x14, 0x23, 0x1C, 0x70);

} // namespace

Popup::Popup(QQuickItem* owner)
{
    // This sets the QObject parent only; coverStage() relies on a visual parent being there once
    // the stage has added the popup.
    setParent(owner);
    setFlags(ItemIsFocusScope | ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    setVisible(false);
    setOpacity(0);
}

Popup::~Popup()
{
    if (_isOpen)
        Stage::current().removePopup(*this);
}

void Popup::setMessage(const QString& message)
{
    _message = message;
    emit messageChanged();
}

void Popup::onAccepted(std::function<void(const QVariant& result)> handler)
{
    // This fills the same single slot as onClose(), so the later of the two calls wins.
    onClose([handle = std::move(handler)](bool accepted, const QVariant& result) {
        if (accepted)
            handle(result);
    });
}

void Popup::open()
{
    guarded([this] {
        // A refusal answers what was entered at the last opening, which is gone.
        setMessage({});
        opening();
        if (_inlineSkin)
            loadSkin(*_inlineSkin);
        else
            loadSkin();
        show();
    });
}

void Popup::close(bool accepted, const QVariant& result)
{
    if (!_isOpen)
        return;
    // Hiding comes first, so a handler may open the dialog again without this close undoing it.
    hide();
    if (_closeHandler)
        guarded([&] { _closeHandler(accepted, result); });
}

void Popup::show()
{
    Stage& stage = Stage::current();
    // Opened while already open, it is removed and added again, and _focusBefore keeps the item
    // from the first opening instead of one inside the dialog.
    if (std::exchange(_isOpen, true))
        stage.removePopup(*this);
    else
        _focusBefore = stage.activeFocusItem();
    stage.addPopup(*this);

    followAnchor();
    coverStage();
    setEnabled(true);
    setVisible(true);
    // Enter must mean the same at every opening, wherever the keyboard was left the last time.
    if (!_firstFocus)
        _firstFocus = scopedFocusItem();
    (_firstFocus ? _firstFocus.data() : this)->forceActiveFocus(Qt::PopupFocusReason);
    stage.animate(*this, "opacity", 1);
    emit isOpenChanged();
}

void Popup::hide()
{
    Stage& stage = Stage::current();
    _isOpen = false;
    // Destroying the context object cuts the connections made by followAnchor().
    _following.reset();
    stage.removePopup(*this);

    setFocus(false);
    setEnabled(false);
    if (_focusBefore && _focusBefore->isVisible() && _focusBefore->isEnabled())
        _focusBefore->forceActiveFocus(Qt::PopupFocusReason);
    // If the dialog is opened again during the fade, _isOpen is true by the end and it stays
    // visible.
    connect(&stage.animate(*this, "opacity", 0), &QAbstractAnimation::finished, this,
            [this] { setVisible(_isOpen); });
    emit isOpenChanged();
}

/// When the window is resized its layouts move the anchor only later, and one holder at a time.
void Popup::followAnchor()
{
    _following = std::make_unique<QObject>();
    // A move of any ancestor shifts the anchor in the scene without changing its own x or y, so
    // the whole chain is watched.
    for (const QQuickItem* item = anchor(); item; item = item->parentItem()) {
        for (const auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged,
                                 &QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(item, moved, _following.get(), [this] { coverStage(); });
    }
}

void Popup::coverStage()
{
    setSize(parentItem()->size());
    if (skin())
        layOutSkin();
    update();
}

QRectF Popup::placeSkin(const QSizeF& wanted, const QRectF& room)
{
    QRectF place({}, wanted);
    place.moveCenter(mapFromItem(anchor(), anchor()->boundingRect().center()));
    return keptWithin(place, room);
}

QRectF Popup::keptWithin(QRectF rectangle, const QRectF& room)
{
    rectangle.setSize(rectangle.size().boundedTo(room.size()));
    // In a room from 16 to 784, a rectangle 300 wide at x 600 moves to 484. The size was bounded
    // first, so both edges fit.
    rectangle.moveTo(
        std::max(room.x(), std::min(rectangle.x(), room.right() - rectangle.width())),
        std::max(room.y(), std::min(rectangle.y(), room.bottom() - rectangle.height())));
    return rectangle;
}

void Popup::layOutSkin()
{
    // The first loadSkin() gets here before show(); coverStage() does the layout once the size is
    // known.
    if (!_isOpen)
        return;
    const QRectF room = boundingRect().marginsRemoved(QMarginsF() + windowMargin);
    const QRectF place = placeSkin({skin()->implicitWidth(), skin()->implicitHeight()}, room);
    skin()->setPosition(place.topLeft().toPoint());
    skin()->setSize(place.size());
}

bool Popup::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            guarded([this] { dismiss(); });
        break;
    case QEvent::TouchEnd:
    case QEvent::MouseButtonRelease: {
        const QPointF point = static_cast<QPointerEvent*>(event)->points().first().scenePosition();
        if (!skin()->contains(skin()->mapFromScene(point)))
            tappedOutside();
        break;
    }
    default:
        // Other events go to the base. Keys and pointer events end in accept() below, so they do
        // not travel on to the items beneath.
        if (!event->isPointerEvent())
            return Skinnable::event(event);
    }
    event->accept();
    return true;
}

void Popup::componentComplete()
{
    QQuickItem::componentComplete(); // NOLINT(bugprone-parent-virtual-call): the skin can wait.
}

QSGNode* Popup::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/)
{
    // The node of the last frame is reused; one is created only when there is none.
    auto* veil = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
    veil->setColor(shade);
    veil->setRect(boundingRect());
    return veil;
}

} // namespace ui
