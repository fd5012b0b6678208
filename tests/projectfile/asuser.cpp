/*
 * Runs a test's work in a forked child that has given up root's rights, and carries the returned
 * string back over a pipe. The folder is handed over first, because the child can no longer change
 * owners. Without root, both functions leave the user as it is. What the work changes in memory is
 * lost with the child.
 */
#include "asuser.h"

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace hmi::test {

namespace {

constexpr uid_t NobodyId = 65534;

}  // namespace

void HandOverToOrdinaryUser(const std::string& dir) {
    if (geteuid() != 0) return;
    const auto give = [](const std::filesystem::path& p) {
        if (lchown(p.c_str(), NobodyId, NobodyId) != 0) throw std::runtime_error("lchown " + p.string());
    };
    give(dir);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) give(entry.path());
}

std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& work, rlim_t fileSizeLimit) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        close(fds[0]);
        // Groups go before the user: after setuid the child may no longer change them.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            _exit(3);
        if (fileSizeLimit > 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
        }
        const std::string answer = work();
        const bool sent = write(fds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(sent ? 0 : 5);
    }
    // While this copy of the write end is open, the read below never sees the end.
    close(fds[1]);
    std::string answer;
    char buffer[512];
    // Read before waiting: a child with more to say than the pipe holds would block for good.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

}  // namespace hmi::test
