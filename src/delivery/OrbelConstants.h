#pragma once

#include <QString>

/// The codes that the rules, the database and the screens have in common.
namespace delivery::OrbelConstants {

inline const QString BATTING_STYLE_RHB = QStringLiteral("RHB");
inline const QString BATTING_STYLE_LHB = QStringLiteral("LHB");
inline const QString BOWLING_STYLE_RAB = QStringLiteral("RAB");
inline const QString BOWLING_STYLE_LAB = QStringLiteral("LAB");

// What the winner of the toss chose.
inline const QString BAT = QStringLiteral("Bat");
inline const QString FIELD = QStringLiteral("Field");

// The ids that the order of the seed file gives the rows of the extras table.
inline constexpr int EXTRA_WIDE_ID = 1;
inline constexpr int EXTRA_NOBALL_ID = 2;
inline constexpr int EXTRA_BYES_ID = 3;
inline constexpr int EXTRA_LEGBYES_ID = 4;
inline constexpr int EXTRA_PENALTY_ID = 5;

} // namespace delivery::OrbelConstants
