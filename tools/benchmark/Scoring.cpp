// What scoring costs below the screens.

#include "benchmark/Desk.h"
#include "benchmark/Memory.h"
#include "benchmark/Play.h"
#include "benchmark/Ratio.h"
#include "store/match/SyncSettings.h"
#include "support/ScriptedServer.h"

#include <QCoreApplication>

namespace bench {
namespace {

using namespace Qt::StringLiterals;

void timeBall(Desk& desk, Stopwatch& watch, bool withWickets = true)
{
    desk.enterBall(withWickets);
    watch.time([&desk] {
        desk.sendBall();
        QCoreApplication::processEvents();
    });
}

Ratio ballAgainstOneCommit()
{
    Desk desk;
    desk.startMultiDay();
    Stopwatch balls;
    Stopwatch commits;
    for (int ball = 0; ball < BALLS_IN_FIVE_DAYS; ++ball) {
        timeBall(desk, balls);
        commits.time([&desk] { desk.commitOneRow(); });
    }
    return {balls.millisecondsALap(), commits.millisecondsALap()};
}

/// Five days of balls at each of two desks, turn about.
Ratio ballsAt(Desk& desk, Desk& against)
{
    Stopwatch work;
    Stopwatch baseline;
    for (int ball = 0; ball < BALLS_IN_FIVE_DAYS; ++ball) {
        timeBall(desk, work);
        timeBall(against, baseline);
    }
    return {work.millisecondsALap(), baseline.millisecondsALap()};
}

Ratio ballAmongAThousandMatches()
{
    Desk full(1000);
    full.startMultiDay();
    Desk alone;
    alone.startMultiDay();
    return ballsAt(full, alone);
}

Ratio openingAmongAThousandMatches()
{
    Desk full(1000);
    Desk alone(1);
    Stopwatch work;
    Stopwatch baseline;
    for (int opening = 0; opening < 300; ++opening) {
        work.time([&hands = full.sit()] { hands.reopen(); });
        baseline.time([&hands = alone.sit()] { hands.reopen(); });
    }
    return {work.millisecondsALap(), baseline.millisecondsALap()};
}

Ratio endOfALongInnings()
{
    Stopwatch last;
    Stopwatch first;
    for (int innings = 0; innings < 5; ++innings) {
        Desk late;
        late.startMultiDay();
        for (Stopwatch ignored; scoring::liveState().arrInnings[0].currentTransaction.ballNo < 900;)
            timeBall(late, ignored, false);
        Desk early;
        early.startMultiDay();
        for (int ball = 0; ball < 100; ++ball) {
            timeBall(late, last, false);
            timeBall(early, first, false);
        }
    }
    return {last.millisecondsALap(), first.millisecondsALap()};
}

Ratio correctingALongStand()
{
    Stopwatch corrections;
    Stopwatch balls;
    for (int stand = 0; stand < 5; ++stand) {
        Desk desk;
        desk.startMultiDay();
        for (int ball = 0; ball < 300; ++ball)
            timeBall(desk, balls, false);
        // One more run turns the strike on every ball of the stand.
        corrections.time([&desk] { desk.sit().correct({.innings = 1, .ball = 1, .runs = 1}); });
    }
    return {corrections.milliseconds(), balls.milliseconds()};
}

void startPublishing(Desk& desk, const support::ScriptedServer& service)
{
    desk.startMultiDay();
    store::SyncSettings settings{.scUrl = service.address(u"/silent?wsdl"_s)};
    store::SyncSettingsDao().create(settings);
    store::ZOR mapping{u"M-1"_s, scoring::liveState().matchFixture.id, store::ZOR::IDTYPE_MATCH};
    store::ZORDao().create(mapping);
    desk.sit().reopen();
}

Ratio ballPublishedToASilentService()
{
    const support::ScriptedServer service;
    Desk publishing;
    startPublishing(publishing, service);
    Desk quiet;
    quiet.startMultiDay();
    return ballsAt(publishing, quiet);
}

Ratio memoryWhilePublishing()
{
    const support::ScriptedServer service;
    Desk desk;
    startPublishing(desk, service);
    double afterADay = 0;
    Stopwatch ignored;
    for (int ball = 1; ball <= BALLS_IN_FIVE_DAYS; ++ball) {
        timeBall(desk, ignored);
        if (ball == BALLS_IN_FIVE_DAYS / 5)
            afterADay = megabytes();
    }
    return {megabytes(), afterADay};
}

// Memory is measured first, before other work has left a heap to grow into unseen.
const bool registered[] = {
    measure("publishing: memory on day 5 / day 1", 1.1, memoryWhilePublishing),
    measure("publishing: ball, service silent / off", 1.5, ballPublishedToASilentService),
    measure("ball / one row committed", 2, ballAgainstOneCommit),
    measure("ball: 1000 matches stored / 1", 1.2, ballAmongAThousandMatches),
    measure("opening: 1000 matches stored / 1", 1.2, openingAmongAThousandMatches),
    measure("balls 901-1000 / 1-100", 1.2, endOfALongInnings),
    measure("correcting a 300-ball stand / entering it", 0.15, correctingALongStand),
};

} // namespace
} // namespace bench
