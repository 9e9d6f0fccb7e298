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
    Q_PROPERTY(QString tail MEMBER tail)
    Q_PROPERTY(QString figures MEMBER figures)
    Q_PROPERTY(QString aside MEMBER aside)
    Q_PROPERTY(QString details MEMBER details)

public:
    QString name;
    QString tail;    ///< what tells him from the others of his side, where his name is cut
    QString figures; ///< a batsman's runs; a bowler's overs, maidens, runs and wickets
    QString aside;   ///< the balls that a batsman has faced
    QString details;

    /// `side` holds the names of all who play for his side.
    [[nodiscard]] static PlayerLine batting(const delivery::Player& player,
                                            const delivery::PlayerInfo& info,
                                            const QStringList& side);
    [[nodiscard]] static PlayerLine bowling(const delivery::Player& player,
                                            const delivery::PlayerInfo& info,
                                            const QStringList& side);

    bool operator==(const PlayerLine&) const = default;
};

} // namespace ui
