#pragma once

#include "ui/kit/stage/Popup.h"
#include "ui/scoring/dialogs/Offers.h"

namespace ui {

/// Awards penalty runs: with the delivery being entered, into which it writes them, or to either
/// side without a ball. It always closes as accepted, with an Answer.
class PenalityPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ballBowled MEMBER _ballBowled NOTIFY ballBowledChanged)
    Q_PROPERTY(ui::Choices* sides MEMBER _sides CONSTANT)

public:
    struct Answer {
        static inline const QString CLOSED = QStringLiteral("closed");
        static inline const QString DO_PROCESS = QStringLiteral("doProcess");

        QString action = CLOSED;
        int value = 0; ///< DO_PROCESS: the side that is awarded the runs without a ball
    };

    using Popup::Popup;

    Q_INVOKABLE void updatePenalty();
    Q_INVOKABLE void cancel();

signals:
    void ballBowledChanged();

protected:
    void opening() override;
    void dismiss() override { cancel(); }

private:
    void answer(const Answer& answer) { close(true, QVariant::fromValue(answer)); }

    SideChoices* const _sides = new SideChoices(this);
    bool _ballBowled = true;
};

} // namespace ui
