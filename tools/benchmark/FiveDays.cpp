// Scores a five-day match by touch on the database given, drawing every ball, and then changes
// screen 500 times. It prints its memory after the first over and a visit to each screen, its
// memory at the end, and its peak while scoring.

#include "benchmark/Memory.h"
#include "benchmark/Play.h"
#include "benchmark/Screen.h"
#include "driver/ScoringScreen.h"

#include <QGuiApplication>

#include <iostream>

namespace {

/// From the field view to every other screen, and back. Returns the number of changes.
int visitEachScreen(bench::Screen& screen)
{
    const QStringList route{"Scorecard", "backBtn", "Edit a bowl", "backBtn", "qsBtn", "homeBtn"};
    for (const QString& button : route) {
        screen.scorer.tap(button);
        screen.draw();
    }
    screen.openMatch();
    return static_cast<int>(route.size()) + 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    bench::Screen screen(argv[1]);
    driver::ScoringScreen field(screen.scorer);

    double afterAnOver = 0;
    for (int ball = 1; ball <= bench::BALLS_IN_FIVE_DAYS; ++ball) {
        if (field.score().endsWith(u"/ 10"))
            field.endInnings();
        field.ball(bench::ordinaryBall(ball));
        screen.draw();
        if (ball == 6) {
            visitEachScreen(screen);
            afterAnOver = bench::megabytes();
        }
    }
    const double peak = bench::megabytes("VmHWM");

    for (int changes = 0; changes < 500;)
        changes += visitEachScreen(screen);
    std::cout << afterAnOver << ' ' << bench::megabytes() << ' ' << peak << std::endl;
}
