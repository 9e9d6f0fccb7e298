#pragma once

#include "support/Scorebook.h"

namespace bench {

inline constexpr int BALLS_IN_FIVE_DAYS = 2700;

/// The ball of that number in an ordinary day's play, with or without its wickets.
[[nodiscard]] inline replay::Ball ordinaryBall(int number, bool withWickets = true)
{
    static const QStringList play =
        QStringLiteral("0 0 1 0 0 4 0 2 0 0 1 0 0 0 1LB 0 0 1 0 0 0 3 0 0 NB 0 1 0 0 4 0")
            .split(u' ');
    const bool isWicket = withWickets && number % 68 == 0;
    return support::ballOf(isWicket ? QStringLiteral("W") : play[number % play.size()]);
}

} // namespace bench
