/*
 * Fixed clocks form a stack through _outer: the newest answers now(), and its end brings back the
 * one before, so they must be destroyed in reverse order of creation.
 */
#include "platform/Clock.h"

#include <utility>

namespace platform {
namespace {

const FixedClock* fixedClock = nullptr;

} // namespace

QDateTime now()
{
    return fixedClock ? fixedClock->_moment : QDateTime::currentDateTimeUtc();
}

FixedClock::FixedClock(const QDateTime& moment)
    : _moment(moment.toUTC()), _outer(std::exchange(fixedClock, this))
{}

FixedClock::~FixedClock()
{
    fixedClock = _outer;
}

} // namespace platform
