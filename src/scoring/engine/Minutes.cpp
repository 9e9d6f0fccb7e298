/*
 * Turns a batsman's arrival time and the match's interruptions into whole minutes at the crease,
 * written as text into his figures for the current innings.
 */
#include "scoring/engine/Minutes.h"

namespace scoring {

using namespace delivery;

namespace {

qint64 secondsInPlay(int batsmanId, QDateTime from, const QDateTime& to,
                     QList<MatchInterruption> stoppages)
{
    // The loop moves `from` forward only, so stoppages must come in order of start; overlapping
    // ones are then left out once.
    std::ranges::sort(stoppages, {}, &MatchInterruption::start);
    qint64 played = 0;
    for (const MatchInterruption& stoppage : std::as_const(stoppages)) {
        if (stoppage.striker != batsmanId && stoppage.nonStriker != batsmanId)
            continue;
        // In at 10:00, stopped from 10:20 to 10:30, counted to 10:45: 20 minutes here and 15 after
        // the loop make 35.
        played += std::max<qint64>(0, from.msecsTo(std::min(stoppage.start, to)));
        from = std::max({from, stoppage.start, stoppage.end});
    }
    return (played + std::max<qint64>(0, from.msecsTo(to))) / 1000;
}

} // namespace

void calcPlayerDuration(Player& batsman, const Match& match, const QDateTime& until)
{
    batsman.editPlayerInfo(match.currentInningsNo, [&](PlayerInfo& figures) {
        PlayerDuration& stay = figures.duration;
        const QDateTime end = figures.out.isNotOut() ? until : std::min(until, stay.outTime);
        const qint64 seconds = secondsInPlay(batsman.id, stay.inTime, end, match.interruptions);
        stay.totalDuration = QString::number(seconds / 60);
    });
}

} // namespace scoring
