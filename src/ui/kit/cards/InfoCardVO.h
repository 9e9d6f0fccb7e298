#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// Where the match stands in time: its day, innings and session, and the clock.
struct InfoCardVO {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString day MEMBER day)
    Q_PROPERTY(QString innings MEMBER innings)
    Q_PROPERTY(QString session MEMBER session)
    Q_PROPERTY(bool isSession MEMBER isSession)
    Q_PROPERTY(QString timerStr MEMBER timerStr)

public:
    QString day;
    QString innings;
    QString session;
    bool isSession = false; ///< whether the session is shown
    QString timerStr;       ///< the local time of day

    bool operator==(const InfoCardVO&) const = default;
};

} // namespace ui
