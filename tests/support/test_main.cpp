// Test entry: a Qt application on the offscreen platform, so that pictures,
// fonts and offscreen screenshots work without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "app/runtime_dir.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session runtime folder Qt would make a shared one in /tmp and leave it.
    const vx::RuntimeDir runtimeDir(QDir::tempPath().toStdString());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
