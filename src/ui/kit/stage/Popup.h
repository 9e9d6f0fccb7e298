#pragma once

#include "ui/kit/stage/Skinnable.h"

#include <functional>
#include <memory>

namespace ui {

/// The base of every dialog: while it is open, nothing beneath it takes a touch, a click or a key.
///
/// Its owner makes it once and opens it for every use; the skin is not loaded until the first.
/// Events sent from inside it bubble up through the owner.
class Popup : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* owner READ owner CONSTANT)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QQmlComponent* inlineSkin MEMBER _inlineSkin)
    Q_CLASSINFO("DefaultProperty", "inlineSkin")

public:
    using CloseHandler = std::function<void(bool accepted, const QVariant& result)>;

    explicit Popup(QQuickItem* owner = nullptr);
    ~Popup() override;

    [[nodiscard]] QQuickItem* owner() const { return qobject_cast<QQuickItem*>(parent()); }
    [[nodiscard]] bool isOpen() const { return _isOpen; }

    /// The line in which the dialog says why it refuses; empty for none, and at every opening.
    [[nodiscard]] QString message() const { return _message; }
    void setMessage(const QString& message);

    /// Sets who hears every close. The dialog is closed by then, and the handler may throw.
    void onClose(CloseHandler handler) { _closeHandler = std::move(handler); }

    /// The same, for one who cares only for the result of an accepted close.
    void onAccepted(std::function<void(const QVariant& result)> handler);

    /// Opens it over everything else, centred on its owner.
    Q_INVOKABLE void open();

    /// Does nothing unless it is open, so that one opening has one answer.
    Q_INVOKABLE void close(bool accepted = false, const QVariant& result = {});

signals:
    void isOpenChanged();
    void messageChanged();

protected:
    /// Called before each opening, to build what the dialog offers. If it throws, nothing opens.
    virtual void opening() {}

    /// What the Escape key does.
    virtual void dismiss() { close(); }
    virtual void tappedOutside() {}

    /// The control by which it is placed.
    [[nodiscard]] virtual const QQuickItem* anchor() const { return owner(); }

    /// Where a skin that would like this size goes, within the room given.
    [[nodiscard]] virtual QRectF placeSkin(const QSizeF& wanted, const QRectF& room);

    /// The rectangle moved, and if need be shrunk, until it lies within the room.
    [[nodiscard]] static QRectF keptWithin(QRectF rectangle, const QRectF& room);

    void layOutSkin() override;
    bool event(QEvent* event) override;
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void show();
    void hide();
    void followAnchor();
    void coverStage();

    QQmlComponent* _inlineSkin = nullptr;
    CloseHandler _closeHandler;
    QString _message;
    QPointer<QQuickItem> _firstFocus;
    QPointer<QQuickItem> _focusBefore;
    std::unique_ptr<QObject> _following; ///< holds the connections to the anchor while it is open
    bool _isOpen = false;
};

} // namespace ui
