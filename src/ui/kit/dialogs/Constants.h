#pragma once

#include <QString>

/// The triggers that tell one question from another, and the fields of the over edit.
namespace ui::Constants {

inline const QString TRIGGER_BOUNDRY_FOUR = QStringLiteral("Four");
inline const QString TRIGGER_BOUNDRY_SIX = QStringLiteral("Six");
inline const QString TRIGGER_NOBALL_OVERSTEP = QStringLiteral("NOBallOverStep");
inline const QString TRIGGER_END_INNINGS = QStringLiteral("EndInnings");
inline const QString TRIGGER_END_OVER = QStringLiteral("EndOver");

inline const QString EDIT_TYPE_BOWLER = QStringLiteral("Bowler");
inline const QString EDIT_TYPE_BATSMAN = QStringLiteral("Batsman");
inline const QString EDIT_TYPE_FIELDER = QStringLiteral("Fielder");
inline const QString EDIT_TYPE_SHOT = QStringLiteral("Shot");
inline const QString EDIT_TYPE_SCORE = QStringLiteral("Score");
inline const QString EDIT_TYPE_UPDATE_SCORE = QStringLiteral("UpdateScore");

} // namespace ui::Constants
