#pragma once

#include "ui/kit/events/ScreenRequest.h"

#include <QDateTime>

namespace ui {

/// A card on the field view asks for an action of the scoring pad.
class ScoreWidgetEvent : public ScreenRequest<ScoreWidgetEvent> {
public:
    static inline const QString END_OVER = QStringLiteral("eventEndOver");
    static inline const QString END_INNINGS = QStringLiteral("eventEndInnings");
    static inline const QString END_MATCH = QStringLiteral("eventEndMatch");
    static inline const QString RETIRED_OUT = QStringLiteral("eventRetiredOut");
    static inline const QString RETIRED_NOT_OUT = QStringLiteral("eventRetiredNotOut");
    static inline const QString RETIRED_HURT = QStringLiteral("eventRetiredHurt");
    static inline const QString EDIT_BATSMAN = QStringLiteral("editBatsman");
    static inline const QString EDIT_BOWLERS = QStringLiteral("editBowler");
    static inline const QString SWAP_STIKERS = QStringLiteral("swapStrikers");
    static inline const QString EDIT_PLAYER_TIME = QStringLiteral("editPlayerTime");

    /// The argument of EDIT_PLAYER_TIME: when the "striker" or the "nonstriker" came in.
    struct PlayerTime {
        static inline const QString STRIKER = QStringLiteral("striker");
        static inline const QString NONSTRIKER = QStringLiteral("nonstriker");

        QDateTime date;
        QString player;
    };

    using ScreenRequest::ScreenRequest;
};

} // namespace ui
