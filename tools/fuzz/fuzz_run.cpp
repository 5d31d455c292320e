/*
 * Runs the program once in a throwaway sandbox, feeding the script on standard input, and reports
 * how it ended and which files it left behind. The game folder is mirrored by symlinks, and each
 * per-user location the environment names is redirected into the sandbox. Anything the program
 * writes therefore lands under one folder, which is walked after the run. Only the links and the
 * files the caller lists are expected; everything else is a stray file.
 */
#include "fuzz_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace vx::fuzz {

namespace {

// Per-user folders the program is pointed at through HOME, the XDG variables and TMPDIR below.
const char* const kUserDirs[] = {"home", "config", "data", "cache", "state", "runtime", "tmp"};

} // namespace

RunResult runScript(const RunConfig& config, const std::string& script, std::uint32_t seed,
                    const std::vector<std::string>& files)
{
    RunResult r;
    QTemporaryDir sandbox;
    // A setup failure is reported as a crash, so check rejects the run before reading any output.
    if (!sandbox.isValid()) {
        r.crashed = true;
        r.err = "cannot make a sandbox folder";
        return r;
    }
    const QString game = sandbox.filePath("game");
    QDir().mkpath(game);
    QSet<QString> allowed;
    // Each top-level entry of the game folder becomes a symlink, so the data is used in place and
    // only the link paths are expected to exist.
    for (const QString& entry : QDir(config.gameDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QFile::link(QDir(config.gameDir).absoluteFilePath(entry), game + "/" + entry);
        allowed.insert(game + "/" + entry);
    }
    for (const auto& f : files)
        allowed.insert(game + "/" + QString::fromStdString(f));
    for (const char* d : kUserDirs)
        QDir().mkpath(sandbox.filePath(d));
    // XDG_RUNTIME_DIR is meant to be private to its owner, hence owner-only permissions.
    QFile::setPermissions(sandbox.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", sandbox.filePath("home"));
    env.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
    env.insert("XDG_DATA_HOME", sandbox.filePath("data"));
    env.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
    env.insert("XDG_STATE_HOME", sandbox.filePath("state"));
    env.insert("XDG_RUNTIME_DIR", sandbox.filePath("runtime"));
    env.insert("TMPDIR", sandbox.filePath("tmp"));

    QProcess p;
    p.setProgram(config.program);
    // "-" makes the program read the script from standard input; closing the write channel after
    // writing gives it the end of input.
    p.setArguments({"--headless", "--script", "-", "--seed", QString::number(seed)});
    p.setWorkingDirectory(game);
    p.setProcessEnvironment(env);
    p.start();
    if (!p.waitForStarted()) {
        r.crashed = true;
        r.err = "cannot start " + config.program.toStdString();
        return r;
    }
    p.write(script.data(), qint64(script.size()));
    p.closeWriteChannel();
    // On timeout the process is killed and reaped; it then counts as hung, and crashed below stays
    // false for it.
    if (!p.waitForFinished(config.timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.hung = true;
    }
    r.crashed = !r.hung && p.exitStatus() != QProcess::NormalExit;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();

    // Without FollowSymlinks the walk does not descend through the game links into the real game
    // folder. Hidden and system entries are included, so dotfiles are caught.
    QDirIterator it(sandbox.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Real folders are skipped, so an empty folder is never reported; a symlink, even to a
        // folder, is checked like a file.
        if (info.isDir() && !info.isSymLink()) continue;
        if (!allowed.contains(path)) r.strayFiles.push_back(QDir(sandbox.path()).relativeFilePath(path).toStdString());
    }
    return r;
}

} // namespace vx::fuzz
