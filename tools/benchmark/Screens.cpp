// What the application costs as the scorer meets it. Start-up and memory are measured in programs
// of their own.

#include "benchmark/Desk.h"
#include "benchmark/Ratio.h"
#include "benchmark/Screen.h"
#include "platform/Error.h"
#include "platform/Folders.h"

#include <QProcess>

namespace bench {
namespace {

using namespace Qt::StringLiterals;

/// Runs a program that lies beside this one, timing it until it prints its figures.
QList<double> figuresOf(const QString& program, const QStringList& arguments, Stopwatch& watch)
{
    // The destructor of QProcess kills a program that still runs, so the end is waited for below,
    // before this goes out of scope.
    QProcess process;
    watch.time([&] {
        process.start(platform::applicationFolder().filePath(program), arguments);
        // The wait has no time limit, and fails when the program stops or cannot be started before
        // it prints.
        if (!process.waitForReadyRead(-1))
            throw platform::Error(program + u": "_s + process.readAllStandardError());
    });
    // Waited for outside the timing, so that shutting down does not count.
    process.waitForFinished();

    QList<double> figures;
    // simplified() drops the line end and doubled spaces, so each piece is one figure; a piece
    // that is no number counts as 0.
    for (const QByteArray& figure : process.readLine().simplified().split(' '))
        figures.append(figure.toDouble());
    return figures;
}

Ratio startToHomeScreen()
{
    Desk full(1000);
    full.leave();
    Stopwatch home;
    Stopwatch empty;
    // The two programs take turns, so that a change in the load on the machine falls on both
    // alike.
    for (int start = 0; start < 20; ++start) {
        figuresOf(u"bench_home_screen"_s, {full.path()}, home);
        figuresOf(u"bench_empty_window"_s, {}, empty);
    }
    return {home.millisecondsALap(), empty.millisecondsALap()};
}

Ratio tapToNewScore()
{
    Desk desk;
    desk.startMultiDay();
    Screen screen(desk.path());
    // Found once and outside the timing. The baseline may leave the content a pixel to the right,
    // which a tap aimed at the centre can bear.
    const QQuickItem& one = screen.scorer.find(u"scbtnOne"_s);
    const QPointF button = one.mapToScene(one.boundingRect().center());

    Stopwatch taps;
    Stopwatch baseline;
    for (int ball = 0; ball < 600; ++ball) {
        taps.time([&] {
            screen.scorer.tapAt(button);
            screen.drawFrame();
        });
        baseline.time([&] {
            desk.commitOneRow();
            // Moving everything by a pixel has everything drawn again.
            screen.window.contentItem()->setX(ball % 2);
            screen.drawFrame();
        });
    }
    return {taps.millisecondsALap(), baseline.millisecondsALap()};
}

struct FiveDays {
    double afterAnOver;
    double atTheEnd;
    double peak;
};

const FiveDays& memoryOverFiveDays()
{
    // Built on the first call and kept, so that both memory ratios read the same run.
    static const FiveDays memory = [] {
        Desk desk;
        desk.startMultiDay();
        desk.leave();
        Stopwatch ignored;
        const QList<double> figures = figuresOf(u"bench_five_days"_s, {desk.path()}, ignored);
        // The program has to print at least three figures, in this order.
        return FiveDays{figures.at(0), figures.at(1), figures.at(2)};
    }();
    return memory;
}

Ratio peakMemory()
{
    Stopwatch ignored;
    return {memoryOverFiveDays().peak, figuresOf(u"bench_empty_window"_s, {}, ignored).at(0)};
}

Ratio memoryAtTheEnd()
{
    return {memoryOverFiveDays().atTheEnd, memoryOverFiveDays().afterAnOver};
}

// Setting up this array is what calls measure() for each ratio.
const bool registered[] = {
    measure("screens: start, 1000 matches / empty window", 3, startToHomeScreen),
    measure("screens: tap to score / commit and redraw", 1.5, tapToNewScore),
    measure("screens: peak memory / empty window", 2, peakMemory),
    measure("screens: memory after 5 days / an over", 1.1, memoryAtTheEnd),
};

} // namespace
} // namespace bench
