// Test entry: a Qt application on the offscreen platform, so that pictures,
// fonts and offscreen screenshots work without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include "app/runtime_dir.h"

int main(int argc, char** argv)
{
    // The offscreen platform's screen is 800 x 600 unless told otherwise; the
    // game is laid out for 1024 x 768 or more, so the tests get 1280 x 1024.
    QTemporaryFile screens(QDir::tempPath() + "/vx-test-screens-XXXXXX.json");
    if (!screens.open()) return 2;
    screens.write(R"({"screens": [{"name": "vx", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    // Without a session runtime folder Qt would make a shared one in /tmp and leave it.
    const vx::RuntimeDir runtimeDir(QDir::tempPath().toStdString());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
