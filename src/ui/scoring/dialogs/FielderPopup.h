#pragma once

#include "ui/kit/events/PopupMenuEvent.h"
#include "ui/scoring/dialogs/ListPopup.h"
#include "ui/scoring/dialogs/Offers.h"

namespace ui {

/// Asks which fielder took the wicket. Its result is an Answer.
class FielderPopup : public ui::ListPopup {
    Q_OBJECT

public:
    struct Answer {
        QString name = PopupMenuEvent::MODE_QO_FIELDER;
        delivery::Player player;
        QString typeMode;
    };

    explicit FielderPopup(QQuickItem* owner);

    /// The code of the dismissal that asks, or the empty text for a run out.
    void setMode(const QString& mode) { _pMode = mode; }

    [[nodiscard]] Choices* choices() override { return _fielders; }

protected:
    void opening() override;
    [[nodiscard]] QVariant answerFor(int row) const override;

private:
    QString _pMode;
    PlayerChoices* const _fielders = new PlayerChoices(this);
};

} // namespace ui
