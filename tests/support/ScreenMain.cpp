/*
 * Runs the tests under one QGuiApplication, with the offscreen platform chosen before it is built.
 */
#include "driver/TouchDriver.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    driver::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
