// What scoring costs below the screens.

#include "benchmark/Desk.h"
#include "benchmark/Memory.h"
#include "benchmark/Play.h"
#include "benchmark/Ratio.h"
#include "platform/webservice/WebService.h"
#include "store/match/SyncSettings.h"
#include "support/ScriptedServer.h"
#include "support/ServiceDocuments.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace bench {
namespace {

using namespace Qt::StringLiterals;

// Sitting down and filling in the ball stay off the clock, so a change of desk costs the figures
// nothing. Timed are the sending and the events already pending after it.
void timeBall(Desk& desk, Stopwatch& watch, bool withWickets = true)
{
    desk.enterBall(withWickets);
    watch.time([&desk] {
        desk.sendBall();
        QCoreApplication::processEvents();
    });
}

// Ball and commit alternate on the same file, so a slow spell of the disk falls on both. A ratio
// of 2 means that a ball costs as much as two single-row commits.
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

// Both desks score a multi-day match of their own; only the first also holds 1000 stored matches.
// The ratio therefore shows what the size of the file adds to a ball.
Ratio ballAmongAThousandMatches()
{
    Desk full(1000);
    full.startMultiDay();
    Desk alone;
    alone.startMultiDay();
    return ballsAt(full, alone);
}

// The second desk stores one match rather than none, so that it too has something to reopen.
Ratio openingAmongAThousandMatches()
{
    Desk full(1000);
    Desk alone(1);
    Stopwatch work;
    Stopwatch baseline;
    for (int opening = 0; opening < 300; ++opening) {
        // The capture calls sit() while the lambda is being made, before time() reads the clock,
        // so only reopen() is measured.
        work.time([&hands = full.sit()] { hands.reopen(); });
        baseline.time([&hands = alone.sit()] { hands.reopen(); });
    }
    return {work.millisecondsALap(), baseline.millisecondsALap()};
}

// Five times over, a fresh pair of desks plays 100 balls turn about, one of them 900 balls into
// its innings and the other at the start. That gives 500 laps a side.
Ratio endOfALongInnings()
{
    Stopwatch last;
    Stopwatch first;
    for (int innings = 0; innings < 5; ++innings) {
        Desk late;
        late.startMultiDay();
        // Wickets are left out so that the first innings lasts. The live state read here is the
        // late desk's, because the early one is not built until the loop is done.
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

// Compares totals, not laps: five corrections against the 1500 balls they follow. At a limit of
// 0.15, correcting a stand of 300 balls may take as long as entering 45 of them. Ball 1 of the
// pattern scores 0, so making it 1 is a real change.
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

// The order matters: the match must be set up before its id can go into the mapping, and it is
// reopened last, with the settings and the mapping both stored.
void startPublishing(Desk& desk, const QString& address)
{
    desk.startMultiDay();
    store::SyncSettings settings{.scUrl = address};
    store::SyncSettingsDao().create(settings);
    store::ZOR mapping{u"M-1"_s, scoring::liveState().matchFixture.id, store::ZOR::IDTYPE_MATCH};
    store::ZORDao().create(mapping);
    desk.sit().reopen();
}

// The service is declared before the desks, so it outlives the one that publishes to it. The quiet
// desk stores no settings or mapping, and is otherwise set up alike.
Ratio ballPublishedToASilentService()
{
    const support::ScriptedServer service;
    Desk publishing;
    startPublishing(publishing, service.address(u"/silent?wsdl"_s));
    Desk quiet;
    quiet.startMultiDay();
    return ballsAt(publishing, quiet);
}

// Both figures are megabytes in use, not a peak: one after ball 540, the end of the first of five
// days, and one after ball 2700. With 100 MB at the first, a limit of 1.1 allows 110 MB at the
// second.
Ratio memoryWhilePublishing()
{
    const support::ScriptedServer service;
    Desk desk;
    startPublishing(desk, service.address(u"/silent?wsdl"_s));
    double afterADay = 0;
    Stopwatch ignored;
    for (int ball = 1; ball <= BALLS_IN_FIVE_DAYS; ++ball) {
        timeBall(desk, ignored);
        if (ball == BALLS_IN_FIVE_DAYS / 5)
            afterADay = megabytes();
    }
    return {megabytes(), afterADay};
}

/// How late the event loop runs a timer of a few milliseconds, at the latest, while it is watched.
class StallWatch {
public:
    StallWatch()
    {
        // A coarse timer may shift its ticks, and the shift would be taken for a stall.
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(tick);
        _timer.callOnTimeout([this] { takeNote(); });
    }

    // The work has to run an event loop for the ticks to arrive. The longest stall is kept from
    // one call to the next, so one watch can cover many balls.
    void watch(auto&& work)
    {
        _last = std::chrono::steady_clock::now();
        _timer.start();
        work();
        _timer.stop();
        takeNote(); // A stall that held back the end of the work, too.
    }

    [[nodiscard]] double longestMilliseconds() const { return _longest.count(); }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;
    static constexpr std::chrono::milliseconds tick{5};

    void takeNote()
    {
        const auto now = std::chrono::steady_clock::now();
        // A tick that comes 23 ms after the last one counts as 18 ms late. The closing note may
        // come less than 5 ms after a tick; that gives a negative figure, which the maximum
        // discards.
        _longest = std::max(_longest, Milliseconds(now - _last - tick));
        _last = now;
    }

    QTimer _timer;
    std::chrono::steady_clock::time_point _last;
    Milliseconds _longest{};
};

/// A scorer's desk that publishes to a scripted service, described at /wsdl and called at /call.
struct ServedDesk {
    ServedDesk(const QByteArray& description, const QByteArray& answer)
    {
        // The answers are in place before the desk starts to publish, so its first request can
        // find them.
        serve(description, answer);
        startPublishing(desk, service.address(u"/wsdl"_s));
    }

    void serve(const QByteArray& description, const QByteArray& answer)
    {
        service.on(u"/wsdl"_s, support::ScriptedServer::answer(description));
        service.on(u"/call"_s, support::ScriptedServer::answer(answer));
    }

    /// Balls with the event loop running between them, as it does while the scorer looks up: for
    /// seconds, but here for a tenth of one.
    void score(Stopwatch& watch, StallWatch& stalls)
    {
        // Each lap includes the pause of 100 ms, on both sides of the ratio. Work that blocks the
        // event loop past the end of the pause delays its quit, and so lengthens the lap as well
        // as showing up as a stall.
        for (int ball = 0; ball < 10; ++ball) {
            desk.enterBall();
            watch.time([this, &stalls] {
                desk.sendBall();
                QEventLoop pause;
                QTimer::singleShot(std::chrono::milliseconds(100), &pause, &QEventLoop::quit);
                stalls.watch([&pause] { pause.exec(); });
            });
        }
        // What is still to go goes before the other desk's turn.
        platform::waitForWebServices();
    }

    // Members are destroyed in reverse order, so the desk goes before the service it calls.
    support::ScriptedServer service;
    Desk desk;
};

// Each kind of cost is tried twice, first in the description and then in the answer, never in both
// at once. After each change the two desks score ten balls apiece, so every round has its own
// baseline. Only the stalls of the costly desk are reported.
Ratio ballsPublishedToACostlyService()
{
    const QByteArray description = support::rpcDescription("insertScorerData");
    const QByteArray answer = support::rpcAnswer("insertScorerData");
    ServedDesk costly(description, answer);
    ServedDesk sound(description, answer);

    Stopwatch work;
    Stopwatch baseline;
    StallWatch stalls;
    StallWatch ignored;
    for (const support::Cost cost : support::costs) {
        for (const bool inTheAnswer : {false, true}) {
            // This replaces both documents, so the one made costly in the round before is plain
            // again.
            costly.serve(inTheAnswer ? description : support::costly(description, cost),
                         inTheAnswer ? support::costly(answer, cost) : answer);
            costly.score(work, stalls);
            sound.score(baseline, ignored);
        }
    }
    return {work.millisecondsALap(), baseline.millisecondsALap(), stalls.longestMilliseconds()};
}

// Memory is measured first, before other work has left a heap to grow into unseen.
const bool registered[] = {
    measure("publishing: memory on day 5 / day 1", 1.1, memoryWhilePublishing),
    measure("publishing: ball, service silent / off", 1.5, ballPublishedToASilentService),
    measure("publishing: balls, documents costly to read / sound", 2,
            ballsPublishedToACostlyService),
    measure("ball / one row committed", 2, ballAgainstOneCommit),
    measure("ball: 1000 matches stored / 1", 1.2, ballAmongAThousandMatches),
    measure("opening: 1000 matches stored / 1", 1.2, openingAmongAThousandMatches),
    measure("balls 901-1000 / 1-100", 1.2, endOfALongInnings),
    measure("correcting a 300-ball stand / entering it", 0.15, correctingALongStand),
};

} // namespace
} // namespace bench
