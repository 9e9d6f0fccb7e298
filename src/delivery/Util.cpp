#include "delivery/Util.h"

#include <QLocale>

#include <cmath>

namespace delivery::Util {

int getWhole(double overs)
{
    return static_cast<int>(overs);
}

int getFraction(double overs)
{
    return static_cast<int>(std::llround(std::abs(overs) * 10) % 10);
}

double overNumber(int whole, int balls)
{
    // One division gives the very double that the text "2.3" reads as; 2 + 0.3 need not.
    return (whole * 10 + balls) / 10.0;
}

double twoDecimalPlaces(double x)
{
    // A half such as 1.275 is held as a hair less, and must go up all the same.
    constexpr double hair = 1e-9;
    return std::floor(x * 100 + 0.5 + hair) / 100;
}

double rate(int count, int total, int per)
{
    return total > 0 ? twoDecimalPlaces(static_cast<double>(count) * per / total) : 0;
}

QString toText(double x)
{
    return QString::number(x, 'f', QLocale::FloatingPointShortest);
}

} // namespace delivery::Util
