#pragma once

#include "ui/scoring/dialogs/ChangePlayerPopup.h"

namespace ui {

/// Puts another batsman in the place of one at the crease. It is opened after the command
/// "CHECK_BATSMANUPDATEREPLACE"; its result is the command to send, "UPDATEBATSMAN" or
/// "REPLACEBATSMAN", whose input it leaves in the live state.
class CurrentStrikerPopup : public ui::ChangePlayerPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scoring pad makes its dialogs.")
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)

public:
    explicit CurrentStrikerPopup(QQuickItem* owner);

    /// ScoreboardState::STRIKER or NONSTRIKER. An accepted close forgets it.
    void setMode(const QString& mode) { _pBatMode = mode; }

signals:
    void titleChanged();

protected:
    void opening() override;
    void choose(const delivery::Player& player) override;

private:
    [[nodiscard]] bool changesStriker() const;

    QString _pBatMode;
    QString _title;
};

} // namespace ui
