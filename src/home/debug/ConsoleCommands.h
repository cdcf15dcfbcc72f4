#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavimo::Runtime::InGameDebug {

/// What a tester can type in the debug console: each command has a name, a line that says what it does, the
/// parameters it takes (for the help line) and what it runs with the words typed after its name.
class ConsoleCommands {
public:
    /// Runs with the words after the command's name; returns what the console should log.
    using Run = std::function<std::string(const std::vector<std::string>& arguments)>;

    struct Command {
        std::string name;
        std::string description;
        std::string parameters;
        Run run;
    };

    /// Adds a command, or replaces the one of that name.
    static void Add(std::string name, std::string description, std::string parameters, Run run);
    /// Runs one typed line ("help" lists the commands) and returns what to log; an unknown name says so.
    static std::string Execute(std::string_view line);
    static const std::vector<Command>& All();
};

}  // namespace Tavimo::Runtime::InGameDebug
