#pragma once

#include "ui/kit/stage/RepeatTapFilter.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

class QAbstractAnimation;

namespace ui {

class Popup;
class Skinnable;

/// The one window: it makes the skins, stacks the open dialogs and keeps input inside the top one.
class Stage : public QQuickWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one window.")
    Q_PROPERTY(bool keyboardInUse MEMBER _keyboardInUse NOTIFY keyboardInUseChanged)

public:
    Stage();
    ~Stage() override;

    [[nodiscard]] static Stage& current();

    /// Adds the typeface that all text is set in, once. A window that is open when fonts are added
    /// sets all its text again before its next frame, so call this before the first is made.
    static void loadFonts();

    [[nodiscard]] QQmlEngine& engine() { return _engine; }

    /// The control that fills the window, whatever its scale. Dialogs open over it.
    [[nodiscard]] Skinnable* content() const { return _content.get(); }
    void setContent(std::unique_ptr<Skinnable> content);

    /// The dialog that takes the input, or null when none is open.
    [[nodiscard]] Popup* topPopup() const;
    void addPopup(Popup& popup);
    void removePopup(Popup& popup);

    /// Says that the last tap changed what lies under the finger, so that a double tap counts once.
    void ignoreRepeatTap() { _repeatTaps.arm(); }

    /// Takes a property of the item to a value, briefly enough never to keep the scorer waiting.
    QAbstractAnimation& animate(QQuickItem& item, const QByteArray& property, qreal to);

signals:
    /// An error has ended a handler and should be shown.
    void errorCaught(const QString& message);
    void keyboardInUseChanged();

protected:
    bool event(QEvent* event) override;

private:
    void fitContent();
    void setKeyboardInUse(bool inUse);
    bool keepFocusInPopup(const QKeyEvent& key);
    bool pressButtonOnEnter(const QKeyEvent& key);

    QQmlEngine _engine;
    std::unique_ptr<Skinnable> _content;
    QList<Popup*> _popups;
    RepeatTapFilter _repeatTaps;
    bool _keyboardInUse = false;
};

} // namespace ui
