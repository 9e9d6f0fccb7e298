/*
 * Runs the registered benchmarks under an off-screen QGuiApplication, whose platform and logging
 * rules are set before it is built.
 */
#include "driver/TouchDriver.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    driver::useOffscreenPlatform();
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
