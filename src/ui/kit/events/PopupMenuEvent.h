/*
 * Defines an event whose mode carries a string code for a dismissal, a retirement, a choice of
 * player or the next innings. The constructor fixes the event type and makes the event bubble, so
 * listeners for that one type must look at mode to tell the choices apart. The other fields start
 * empty, and the sender fills in those it needs before dispatch.
 */
#pragma once

#include "platform/Event.h"

#include <QVariant>

namespace ui {

/// The codes by which the scoring dialogs say what the scorer chose.
class PopupMenuEvent : public platform::Event {
public:
    // The values can't be worked out from the constant names, as "qoCANDB" and "qoHitWkt" show, so
    // refer to the constants instead of typing a code.
    static inline const QString MODE_QO_BOWLED = QStringLiteral("qoBowled");
    static inline const QString MODE_QO_CAUGHT = QStringLiteral("qoCaught");
    static inline const QString MODE_QO_CAUGHT_AND_BOWLED = QStringLiteral("qoCANDB");
    static inline const QString MODE_QO_LBW = QStringLiteral("qoLBW");
    static inline const QString MODE_QO_STUMP = QStringLiteral("qoStump");
    static inline const QString MODE_QO_RUN_OUT = QStringLiteral("qoRunOut");
    static inline const QString MODE_QO_HIT_WICKET = QStringLiteral("qoHitWkt");
    static inline const QString MODE_QO_HANDLE_BALL = QStringLiteral("qoHandleBall");
    static inline const QString MODE_QO_HIT_BALL_TWICE = QStringLiteral("qoHitBallTwice");
    static inline const QString MODE_QO_OBTRUCT_FIELD = QStringLiteral("qoObstruct");
    static inline const QString MODE_QO_TIMEDOUT = QStringLiteral("qoTimedOut");
    static inline const QString MODE_QO_RETIREDOUT = QStringLiteral("qoRetiredOut");
    static inline const QString MODE_QO_RETIREDNOTOUT = QStringLiteral("qoRetiredNotOut");
    static inline const QString MODE_QO_RETIREDHURT = QStringLiteral("qoRetiredHurt");
    static inline const QString MODE_QO_BATSMAN = QStringLiteral("qoBATSMAN");
    static inline const QString MODE_QO_FIELDER = QStringLiteral("qoFielder");
    static inline const QString MODE_QO_NEXTINNINGS = QStringLiteral("qoNextInnings");
    static inline const QString MODE_QO_FOLLOWON = QStringLiteral("qoFollowon");

    explicit PopupMenuEvent(QString code)
        : Event(QStringLiteral("popupMenuEvent"), true), mode(std::move(code))
    {}

    // Not checked against the codes above: the constructor takes any string.
    QString mode;
    QString typeMode;
    QString typeBatMode;
    QVariant data;
};

} // namespace ui
