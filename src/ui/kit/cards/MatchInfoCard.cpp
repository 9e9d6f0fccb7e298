/*
 * Wires a precise one-second timer to showTime(); it stays idle until startClock() is called.
 */
#include "ui/kit/cards/MatchInfoCard.h"

using namespace std::chrono_literals;

namespace ui {

MatchInfoCard::MatchInfoCard(QQuickItem* parent) : FixtureCard(parent)
{
    _clock.setInterval(1s);
    _clock.setTimerType(Qt::PreciseTimer);
    connect(&_clock, &QTimer::timeout, this, &MatchInfoCard::showTime);
}

} // namespace ui
