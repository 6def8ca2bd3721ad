// Test entry for the window tests: one QApplication on the offscreen platform,
// with the screens of support/test_screens.hpp unless the platform is named
// with options of its own (or another platform is named).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "support/test_screens.hpp"

int main(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::unique_ptr<QTemporaryFile> config;
    if (!platform || std::strcmp(platform, "offscreen") == 0) {
        config = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/nl_screens_XXXXXX.json");
        if (config->open()) {
            config->write(QByteArray::fromStdString(test_screens::Offscreen_Config()));
            config->flush();
            setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config->fileName()).toLocal8Bit().constData(), 1);
        } else {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
    }
    QApplication app(argc, argv);
    config.reset();  // read by the platform as the application started
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
