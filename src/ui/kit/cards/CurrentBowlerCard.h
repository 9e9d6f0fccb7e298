#pragma once

#include "ui/kit/cards/ActionCard.h"
#include "ui/kit/cards/PlayerLine.h"

namespace ui {

/// The bowler with his figures. It asks for him to be changed.
class CurrentBowlerCard : public ui::ActionCard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::PlayerLine bowlerLine READ bowlerLine NOTIFY bowlerChanged)

public:
    using ActionCard::ActionCard;

    /// `side` holds the names of all who play for the fielding side.
    void setBowler(const delivery::Player& bowler, const delivery::PlayerInfo& bowlerInfo,
                   const QStringList& side);
    [[nodiscard]] PlayerLine bowlerLine() const { return _line; }

    Q_INVOKABLE void openEditPlayerPopup();

signals:
    void bowlerChanged();

private:
    delivery::Player _bowler;
    PlayerLine _line;
};

} // namespace ui
