/*
 * Builds one shell command that enters the working folder, adjusts the environment through env and
 * starts the program with both streams redirected, then waits for it and loads the captured files
 * into the result. Single quotes keep spaces and $ in each piece from being interpreted by the
 * shell.
 */
#include "runprogram.h"

#include <sys/wait.h>

#include <cstdlib>

namespace hmi::test {

RunResult RunProgram(const std::string& program, const TempDir& dir,
                     const std::vector<std::string>& args, const RunOptions& options) {
    const std::string folder = options.WorkingFolder.empty() ? dir.Path() : options.WorkingFolder;
    std::string command = "cd '" + folder + "' && env";
    for (const std::string& e : options.Environment)  // removals first, as env takes its options
        if (e.rfind('-', 0) == 0) command += " -u '" + e.substr(1) + "'";
    for (const std::string& e : options.Environment)
        if (e.rfind('-', 0) != 0) command += " '" + e + "'";
    command += " '" + program + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    const std::string stdoutTo = options.StandardOutput.empty() ? dir.File("stdout.txt") : options.StandardOutput;
    command += " >'" + stdoutTo + "' 2>'" + dir.File("stderr.txt") + "'";
    const int raw = std::system(command.c_str());
    RunResult r;
    // std::system returns a wait status, not the exit code: exit 3 arrives as 768 on Linux.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Redirected output never reaches stdout.txt, so there is nothing to read.
    const Bytes out = options.StandardOutput.empty() ? ReadFileBytes(dir.File("stdout.txt")) : Bytes();
    const Bytes err = ReadFileBytes(dir.File("stderr.txt"));
    r.out.assign(out.begin(), out.end());
    r.err.assign(err.begin(), err.end());
    return r;
}

}  // namespace hmi::test
