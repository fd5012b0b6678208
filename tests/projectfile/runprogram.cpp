#include "runprogram.h"

#include <sys/wait.h>

#include <cstdlib>

namespace hmi::test {

RunResult RunProgram(const std::string& program, const TempDir& dir,
                     const std::vector<std::string>& args) {
    std::string command = "cd '" + dir.Path() + "' && '" + program + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " >'" + dir.File("stdout.txt") + "' 2>'" + dir.File("stderr.txt") + "'";
    const int raw = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const Bytes out = ReadFileBytes(dir.File("stdout.txt"));
    const Bytes err = ReadFileBytes(dir.File("stderr.txt"));
    r.out.assign(out.begin(), out.end());
    r.err.assign(err.begin(), err.end());
    return r;
}

}  // namespace hmi::test
