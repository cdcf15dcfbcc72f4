#pragma once

#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

/// A Node program of the project, run for a test and killed at its end. It is taken as ready once it prints
/// "listening on 127.0.0.1:PORT".
class ServiceProcess {
public:
    static constexpr auto READY_WAIT = std::chrono::seconds(15);

    /// Why the Node programs cannot run here, or nothing when they can.
    static std::optional<std::string> Missing() {
        if (std::system("node --version > /dev/null 2>&1") != 0) {
            return "node is not installed";
        }
        if (!std::filesystem::exists(Path("tools/local-services/node_modules/socket.io"))) {
            return "tools/local-services has no node_modules: run npm ci there";
        }
        return std::nullopt;
    }

    /// `script` is relative to the source folder. `listener` names the line whose port `Port` gives, when the program
    /// prints several: "tls game server " takes "tls game server listening on 127.0.0.1:PORT".
    ServiceProcess(const std::string& script, std::vector<std::string> arguments, std::string listener = {})
        : listener(std::move(listener)) {
        arguments.insert(arguments.begin(), Path(script).string());
        arguments.insert(arguments.begin(), "node");
        Start(arguments);
    }
    ~ServiceProcess() { Kill(); }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int Port() const { return port; }

    /// At once and without a word to its clients, as a crash would.
    void Kill() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (output >= 0) {
            close(output);
            output = -1;
        }
    }

private:
    static std::filesystem::path Path(const std::string& relative) {
        return std::filesystem::path(SOURCE_FOLDER) / relative;
    }

    void Start(const std::vector<std::string>& arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            throw std::runtime_error("Cannot make a pipe");
        }
        pid = fork();
        if (pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            std::vector<char*> argv;
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        output = pipeEnds[0];
        const auto end = std::chrono::steady_clock::now() + READY_WAIT;
        const std::regex ready(listener + "listening on 127\\.0\\.0\\.1:(\\d+)");
        std::string text;
        std::smatch found;
        while (!std::regex_search(text, found, ready)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                Fail(arguments[1], "it is not listening after a while", text);
            }
            pollfd wait{.fd = output, .events = POLLIN, .revents = 0};
            if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            char buffer[256];
            const ssize_t count = read(output, buffer, sizeof buffer);
            if (count <= 0) {
                Fail(arguments[1], "it exited", text);
            }
            text.append(buffer, static_cast<size_t>(count));
        }
        port = std::stoi(found[1]);
    }

    [[noreturn]] void Fail(const std::string& script, const std::string& why, const std::string& printed) {
        Kill();
        throw std::runtime_error(fmt::format("{} did not start, as {}: {}", script, why, printed));
    }

    std::string listener;
    pid_t pid = -1;
    int output = -1;
    int port = 0;
};

}  // namespace Platform
