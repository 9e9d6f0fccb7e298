#pragma once

#include "ui/kit/stage/Popup.h"
#include "ui/scoring/dialogs/Offers.h"

namespace ui {

/// Writes a missed chance into the delivery being entered, its fielder after any that are there.
/// It never closes as accepted.
class ChancesPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::Choices* batsmen MEMBER _batsmen CONSTANT)
    Q_PROPERTY(ui::Choices* fielders MEMBER _fielders CONSTANT)

public:
    enum Kind { Caught, Stumped, RunOut };
    Q_ENUM(Kind)

    using Popup::Popup;

    Q_INVOKABLE void chooseKind(ui::ChancesPopup::Kind kind);

    /// Needs a batsman; the kind and the fielder may be left open.
    Q_INVOKABLE void confirm();

protected:
    void opening() override;

private:
    PlayerChoices* const _batsmen = new PlayerChoices(this);
    PlayerChoices* const _fielders = new PlayerChoices(this);
    QString _chanceType;
};

} // namespace ui
