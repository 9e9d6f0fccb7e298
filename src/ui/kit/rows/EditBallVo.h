#pragma once

#include "store/match/BallByBall.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// A stored ball as a row of the over edit shows it, with whatever the scorer has picked since.
struct EditBallVo {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString overNo MEMBER overNo)
    Q_PROPERTY(QString bowlerName MEMBER bowlerName)
    Q_PROPERTY(QString strikerBatsmanName MEMBER strikerBatsmanName)
    Q_PROPERTY(QString nonstrikerBatsmanName MEMBER nonstrikerBatsmanName)
    Q_PROPERTY(int strikerBatsmanScore MEMBER strikerBatsmanScore)
    Q_PROPERTY(QString shotType MEMBER shotType)
    Q_PROPERTY(QString fielderName MEMBER fielderName)
    Q_PROPERTY(QString extraType1Name MEMBER extraType1Name)
    Q_PROPERTY(int extraType1Runs MEMBER extraType1Runs)
    Q_PROPERTY(QString extraType2Name MEMBER extraType2Name)
    Q_PROPERTY(int extraType2Runs MEMBER extraType2Runs)

public:
    [[nodiscard]] static EditBallVo copyOf(const store::BallByBall& row);

    QString overNo;
    QString bowlerName;
    QString strikerBatsmanName;
    QString nonstrikerBatsmanName;
    int strikerBatsmanScore = 0;
    QString shotType;
    QString fielderName;
    QString extraType1Name;
    int extraType1Runs = 0;
    QString extraType2Name;
    int extraType2Runs = 0;
    store::BallByBall ballByBall; ///< the row as it is stored
};

} // namespace ui
