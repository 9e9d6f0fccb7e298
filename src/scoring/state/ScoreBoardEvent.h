/*
 * Defines the event that carries a scoring command from a screen to its handler. The mode says
 * which command is meant, and data holds the little input that does not lie in the
 * ScoreboardModel. Screens build it with command(), which fixes the event type and makes it
 * bubble; the constructor leaves both to its caller.
 */
#pragma once

#include "platform/Event.h"

#include <QVariant>

namespace scoring {

/// A scoring command. Its input lies in the ScoreboardModel, and so do its results once the
/// dispatch has returned.
class ScoreBoardEvent : public platform::Event {
public:
    // The one type that command() gives to its events, so a handler has to tell them apart by
    // mode. The text differs from the constant's name; refer to it through the constant.
    static inline const QString EVENT_SCOREBOARD = QStringLiteral("GotoRecentMatchEvent");

    static inline const QString MODE_TRANSACTION = QStringLiteral("TRANSACTION");
    static inline const QString MODE_OVEREND = QStringLiteral("OVEREND");
    static inline const QString MODE_ADDBALL = QStringLiteral("ADDBALL");
    static inline const QString MODE_UNDO = QStringLiteral("UNDO");
    static inline const QString MODE_CHANGEBOWLER = QStringLiteral("CHANGEBOWLER");
    static inline const QString MODE_UPDATEBATSMAN = QStringLiteral("UPDATEBATSMAN");
    static inline const QString MODE_REPLACEBATSMAN = QStringLiteral("REPLACEBATSMAN");
    static inline const QString MODE_PENALTY = QStringLiteral("PENALTY");
    static inline const QString MODE_RETOUTS = QStringLiteral("RETOUTS");
    static inline const QString MODE_ENDINNINGS = QStringLiteral("ENDINNINGS");
    static inline const QString MODE_CHANGEINNINGS = QStringLiteral("CHANGEINNINGS");
    static inline const QString MODE_FOLLOWON = QStringLiteral("FOLLOWON");
    static inline const QString MODE_CHECK_BATSMANUPDATEREPLACE =
        QStringLiteral("CHECK_BATSMANUPDATEREPLACE");
    static inline const QString MODE_CHECK_BOWLERUPDATEREPLACE =
        QStringLiteral("CHECK_BOWLERUPDATEREPLACE");
    static inline const QString MODE_EDIT_TRANSACTION = QStringLiteral("EDIT_TRANSACTION");
    static inline const QString MODE_EDIT_MATCHINTERRUPTIONS =
        QStringLiteral("EDIT_MATCHINTERRUPTIONS");
    static inline const QString MODE_DELETE_MATCHINTERRUPTIONS =
        QStringLiteral("DELETE_MATCHINTERRUPTIONS");
    static inline const QString MODE_CHANGE_STRIKER = QStringLiteral("CHANGE_STRIKER");
    // One mode for three actions: the eventtype of the PlayerChange in data picks between them.
    static inline const QString MODE_ADDEDIT_PLAYER = QStringLiteral("ADDEDIT_PLAYER");
    static inline const QString RECENT_MATCH = QStringLiteral("RECENT_MATCH");
    static inline const QString RECENT_MATCH_REPORT = QStringLiteral("RECENT_MATCH_REPORT");
    static inline const QString RECENT_MATCH_SUMMARY = QStringLiteral("RECENT_MATCH_SUMMARY");

    // Takes any text as mode without checking it against the constants above. Unless told
    // otherwise, the event neither bubbles nor can be cancelled.
    ScoreBoardEvent(QString eventType, QString commandMode, QVariant commandData = {},
                    bool doesBubble = false, bool isCancelable = false)
        : Event(std::move(eventType), doesBubble, isCancelable), mode(std::move(commandMode)),
          data(std::move(commandData))
    {}

    /// The event as every screen sends it: bubbling up to the application.
    [[nodiscard]] static ScoreBoardEvent command(const QString& mode,
                                                 const QVariant& data = QStringLiteral(""))
    {
        // The last argument turns on bubbling; cancelling stays off by default. A command sent
        // without data still carries a valid QVariant holding a string, whereas the constructor's
        // own default is an invalid one, so isValid() does not show whether data was given.
        return {EVENT_SCOREBOARD, mode, data, true};
    }

    [[nodiscard]] ScoreBoardEvent clone() const { return {type, mode, data, bubbles, cancelable}; }

    QString mode;
    QVariant data; ///< the id of an interruption to delete, or a PlayerChange
    int matchInterruptionID = 0;
};

} // namespace scoring
