#pragma once

#include "platform/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

namespace Tavimo::Testing {

/// How a child process ends when it exits while a pool worker repeats `step` without pause, as a worker may still
/// be busy when the game quits: the exit status, or -1 when it did not end within 5 s. Under the sanitizers, a step
/// that reaches something the exit has torn down ends the child with their report and a status that is not 0.
inline int ExitStatusWhileWorking(const std::function<void()>& step) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        // Registered first, so it runs last: the worker goes on through the rest of the exit, and a sanitizer's
        // report has the time to end the child.
        std::atexit([] { std::this_thread::sleep_for(std::chrono::seconds(2)); });
        static std::atomic<bool> running = false;
        Platform::Workers::Run([step] {
            while (true) {
                step();
                running = true;
            }
        });
        while (!running) {
            std::this_thread::yield();
        }
        std::exit(0);
    }
    int status = -1;
    for (int i = 0; i < 100 && waitpid(child, &status, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Tavimo::Testing
