#pragma once

#include "ui/kit/events/PopupMenuEvent.h"
#include "ui/scoring/dialogs/ListPopup.h"
#include "ui/scoring/dialogs/Offers.h"

namespace ui {

/// Asks which of the two batsmen is out or retires. Its result is an Answer.
class BatsManPopup : public ui::ListPopup {
    Q_OBJECT

public:
    struct Answer {
        QString name = PopupMenuEvent::MODE_QO_BATSMAN;
        delivery::Player player;
        QString typeBatMode;
    };

    explicit BatsManPopup(QQuickItem* owner);

    /// The striker, then the non-striker.
    void setBatsmen(const QList<delivery::Player>& batsmen) { _parrBatsman = batsmen; }

    /// The code of the dismissal or retirement that asks, or the empty text for a run out.
    void setMode(const QString& mode) { _pModeBat = mode; }

    [[nodiscard]] Choices* choices() override { return _batsmen; }

protected:
    void opening() override { _batsmen->offer(_parrBatsman); }
    [[nodiscard]] QVariant answerFor(int row) const override;

private:
    QList<delivery::Player> _parrBatsman;
    QString _pModeBat;
    PlayerChoices* const _batsmen = new PlayerChoices(this);
};

} // namespace ui
