#pragma once

#include "ui/kit/cards/ActionCard.h"

namespace ui {

/// A caption over a row of buttons, each of which sends one request.
class ButtonCard : public ui::ActionCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its subclasses say what the buttons are.")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QStringList captions READ captions CONSTANT)

public:
    [[nodiscard]] QStringList captions() const;

    Q_INVOKABLE void press(int button) { request(_buttons.at(button).mode); }

protected:
    struct Button {
        QString caption;
        QString mode;
    };

    ButtonCard(QString title, QList<Button> buttons);

private:
    QString _title;
    QList<Button> _buttons;
};

/// Retires a batsman: out, not out or hurt.
class RetiredCard : public ui::ButtonCard {
    Q_OBJECT
    QML_ELEMENT

public:
    RetiredCard();
};

/// Ends the over, the innings or the match.
class EndCard : public ui::ButtonCard {
    Q_OBJECT
    QML_ELEMENT

public:
    EndCard();
};

} // namespace ui
