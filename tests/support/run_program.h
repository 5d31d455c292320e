#pragma once
// Runs a set-up program to its end: feeds it `input` on standard input,
// waits up to a minute (a hang is killed) and collects its status and output.
#include <QProcess>
#include <string>

namespace vx::test {

struct ProgramResult {
    int status = -1; // -1: crashed or hung
    std::string out;
    std::string err;
};

inline ProgramResult finishProgram(QProcess& p, const std::string& input)
{
    p.start();
    if (!p.waitForStarted()) return {};
    p.write(input.data(), qint64(input.size()));
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    ProgramResult r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

} // namespace vx::test
