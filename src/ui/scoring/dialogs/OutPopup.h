#pragma once

#include "ui/scoring/dialogs/ListPopup.h"

namespace ui {

/// Asks how the batsman was out. Its result is a code of PopupMenuEvent.
class OutPopup : public ui::ListPopup {
    Q_OBJECT

public:
    static inline const QString MODE_NO_BALL = QStringLiteral("NB");
    static inline const QString MODE_WIDE = QStringLiteral("WD");

    struct Kind {
        QString name;
        QString code;
        QStringList modes; ///< in which it is offered
    };

    explicit OutPopup(QQuickItem* owner);

    /// Says what the delivery is: a no-ball, a wide or, with the empty text, a fair ball.
    void setMode(const QString& mode) { _pMode = mode; }

    [[nodiscard]] Choices* choices() override { return _kinds; }

protected:
    void opening() override;
    [[nodiscard]] QVariant answerFor(int row) const override;

private:
    QString _pMode;
    ChoiceList<Kind>* const _kinds = new ChoiceList<Kind>(this);
};

} // namespace ui
