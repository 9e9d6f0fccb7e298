#pragma once

#include <QString>

/// Over arithmetic. An over number is no decimal: 2.3 is two overs and three fair balls.
namespace delivery::Util {

inline constexpr int BALLS_PER_OVER = 6;

/// An over number has one digit for its balls, so not even a lengthened over can hold more.
inline constexpr int MOST_BALLS_IN_AN_OVER = 9;

/// The completed overs of an over number.
[[nodiscard]] int getWhole(double overs);

/// The fair balls of its running over.
[[nodiscard]] int getFraction(double overs);

[[nodiscard]] double overNumber(int whole, int balls);

/// Rounds to two decimals, halves upwards.
[[nodiscard]] double twoDecimalPlaces(double x);

/// `count` for every `per` of `total`, to two decimals; 0 while `total` is.
[[nodiscard]] double rate(int count, int total, int per = 1);

/// The shortest decimal form of a number: "2.3", "3".
[[nodiscard]] QString toText(double x);

} // namespace delivery::Util
