#pragma once

#include "delivery/Player.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// A player's line on a card, as it is read. All of it is empty for nobody.
struct PlayerLine {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString figures MEMBER figures)
    Q_PROPERTY(QString aside MEMBER aside)
    Q_PROPERTY(QString details MEMBER details)

public:
    QString name;
    QString figures; ///< a batsman's runs; a bowler's overs, maidens, runs and wickets
    QString aside;   ///< the balls that a batsman has faced
    QString details;

    [[nodiscard]] static PlayerLine batting(const delivery::Player& player,
                                            const delivery::PlayerInfo& info);
    [[nodiscard]] static PlayerLine bowling(const delivery::Player& player,
                                            const delivery::PlayerInfo& info);

    bool operator==(const PlayerLine&) const = default;
};

} // namespace ui
