#pragma once

#include <QString>

namespace scoring {

/// The data of the command "ADDEDIT_PLAYER". Which fields count depends on `eventtype`.
struct PlayerChange {
    static inline const QString REPLACE = QStringLiteral("REPLACE");
    static inline const QString ADD = QStringLiteral("ADD");
    static inline const QString EDIT = QStringLiteral("EDIT");

    QString eventtype;
    int inplayer = 0;     ///< REPLACE: the person who comes in
    int outplayer = 0;    ///< REPLACE: the player who leaves
    int battingorder = 0; ///< REPLACE
    int teamid = 0;       ///< ADD
    int playerid = 0;     ///< EDIT
    QString playername;   ///< ADD and EDIT
    QString battingstyle;
    QString bowlingstyle;
    bool issubstitute = false;

    bool operator==(const PlayerChange&) const = default;
};

} // namespace scoring
