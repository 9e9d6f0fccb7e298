#pragma once

#include "ui/kit/stage/Popup.h"
#include "ui/scoring/dialogs/Offers.h"

namespace ui {

/// The base of the dialogs that put one player in another's place. The state of the match, not the
/// scorer, decides whether that updates the balls on record or replaces him from the next one.
class ChangePlayerPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scoring pad makes its dialogs.")
    Q_PROPERTY(ui::Choices* players MEMBER _players CONSTANT)
    Q_PROPERTY(bool updates READ updates NOTIFY updatesChanged)

public:
    [[nodiscard]] bool updates() const { return _updates; }

    Q_INVOKABLE void confirm();

signals:
    void updatesChanged();

protected:
    ChangePlayerPopup(QQuickItem* owner, QString nobodyChosenMessage);

    void offer(const QList<delivery::Player>& players, bool updates);

    /// Closes the dialog as accepted, or says why that player will not do. It may throw.
    virtual void choose(const delivery::Player& player) = 0;

private:
    QString _nobodyChosenMessage;
    PlayerChoices* const _players = new PlayerChoices(this);
    bool _updates = false;
};

} // namespace ui
