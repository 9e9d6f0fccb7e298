#pragma once

#include <QObject>
#include <QPoint>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// What the pad shows of the ball being entered.
struct PadDisplay {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool noBall MEMBER noBall)
    Q_PROPERTY(bool wide MEMBER wide)
    Q_PROPERTY(bool byes MEMBER byes)
    Q_PROPERTY(bool legByes MEMBER legByes)
    Q_PROPERTY(bool penalty MEMBER penalty)
    Q_PROPERTY(bool out MEMBER out)
    Q_PROPERTY(bool freeHit MEMBER freeHit)
    Q_PROPERTY(int penaltyRuns MEMBER penaltyRuns)
    Q_PROPERTY(bool isPlaced MEMBER isPlaced)
    Q_PROPERTY(QPointF point MEMBER point)

public:
    // The six toggles.
    bool noBall = false;
    bool wide = false;
    bool byes = false;
    bool legByes = false;
    bool penalty = false;
    bool out = false;

    bool freeHit = false;
    int penaltyRuns = 0; ///< that will go with the ball
    bool isPlaced = false;
    QPointF point; ///< where the ball went, in the units of the field picture

    bool operator==(const PadDisplay&) const = default;
};

} // namespace ui
