#pragma once

#include "ui/kit/cards/ActionCard.h"
#include "ui/kit/cards/PlayerLine.h"
#include "ui/kit/dialogs/DateCallout.h"

namespace ui {

/// The two batsmen with their figures. It asks for one to be changed, for them to change ends, and
/// for the time at which one came in to be corrected.
class CurrentBatsmanCard : public ui::ActionCard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::PlayerLine strikerLine READ strikerLine NOTIFY strikerChanged)
    Q_PROPERTY(ui::PlayerLine nonStrikerLine READ nonStrikerLine NOTIFY nonStrikerChanged)

public:
    explicit CurrentBatsmanCard(QQuickItem* parent = nullptr);

    /// `side` holds the names of all who play for the batting side.
    void setStriker(const delivery::Player& striker, const delivery::PlayerInfo& strikerInfo,
                    const QStringList& side);
    void setNonStriker(const delivery::Player& nonStriker,
                       const delivery::PlayerInfo& nonStrikerInfo, const QStringList& side);

    [[nodiscard]] PlayerLine strikerLine() const { return _striker.line; }
    [[nodiscard]] PlayerLine nonStrikerLine() const { return _nonStriker.line; }

    /// Whose time of arrival was opened last: "striker" or "nonstriker"; empty at first.
    [[nodiscard]] QString selectedPlayer() const { return _selectedPlayer; }

    Q_INVOKABLE void openEditPlayerPopup(bool striker = true);
    Q_INVOKABLE void swapStrikers();

    /// Opens the callout on that batsman's time of arrival, unless his place is empty.
    Q_INVOKABLE void openTimeCall(bool striker, QQuickItem* anchor);
    /// Hands the time to the holder, and answers whether it took it.
    bool timeSelectHandler(const QDateTime& date);

signals:
    void strikerChanged();
    void nonStrikerChanged();

private:
    struct Batsman {
        PlayerLine line;
        std::optional<QDateTime> inTime;

        /// Answers whether the line reads differently now.
        bool assign(const delivery::Player& player, const delivery::PlayerInfo& info,
                    const QStringList& side);
    };

    [[nodiscard]] Batsman& batsman(const QString& player);
    void confirmTime();

    Batsman _striker;
    Batsman _nonStriker;
    QString _selectedPlayer;
    DateCallout* _timeCall =
        new DateCallout(this, DateCallout::Fields::Time, DateCallout::Buttons::ConfirmAndCancel);
};

} // namespace ui
