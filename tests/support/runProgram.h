#pragma once

// Runs a program as a child process with a changed environment, collects its standard error
// and its exit status, and kills it when it outlives a time limit.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

struct ProgramRun {
    bool started = false;
    int status = -1;        // the exit status; -1 when the program did not exit by itself
    bool timedOut = false;  // killed at the time limit
    std::chrono::milliseconds duration{};
    std::string errorText;  // standard error
};

// The environment changes: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// Runs `args` (args[0] is the program's path) in this process's environment changed by `env`.
inline ProgramRun runProgram(const std::vector<std::string>& args, const EnvironmentChanges& env,
                             std::chrono::milliseconds timeLimit = std::chrono::seconds(60)) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) envStrings.push_back(entry);
    }
    for (const auto& [key, value] : env)
        if (value) envStrings.push_back(key + "=" + *value);
    std::vector<char*> envp, argv;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings = args;
    for (auto& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    ProgramRun result;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    result.started = spawned == 0;
    const auto deadline = start + timeLimit;
    auto remaining = [&deadline] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        return std::max<long long>(left.count(), 0);
    };

    // Standard error until it closes, which the program's end does, or the time limit.
    bool open = result.started;
    while (open && remaining() > 0) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(remaining())) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(pipeFds[0], chunk, sizeof chunk);
        if (n > 0)
            result.errorText.append(chunk, static_cast<std::size_t>(n));
        else
            open = false;
    }
    close(pipeFds[0]);

    if (result.started) {
        int wstatus = 0;
        pid_t ended = 0;
        while ((ended = waitpid(pid, &wstatus, WNOHANG)) == 0 && remaining() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (ended == 0) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            ended = waitpid(pid, &wstatus, 0);
        }
        result.duration = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        if (ended == pid && !result.timedOut && WIFEXITED(wstatus))
            result.status = WEXITSTATUS(wstatus);
    }
    return result;
}

}  // namespace testsupport
