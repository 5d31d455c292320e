// Benchmark entry: a Qt application on the offscreen platform, so that
// painting and pictures work without a display. Run from the game folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include "app/runtime_dir.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const vx::RuntimeDir runtimeDir(QDir::tempPath().toStdString()); // else Qt leaves one in /tmp
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
