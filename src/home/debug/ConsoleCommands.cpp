/*
 * Holds one program-wide table of console commands and runs typed lines against it. Add fills the
 * table, and Execute splits a line into words, finds the command by the first and returns its text
 * for the caller to log.
 */
#include "home/debug/ConsoleCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Tavimo::Runtime::InGameDebug {
namespace {

// Built on first use, so commands can be added even during static initialisation.
std::vector<ConsoleCommands::Command>& Commands() {
    static std::vector<ConsoleCommands::Command> commands;
    return commands;
}

}  // namespace

void ConsoleCommands::Add(std::string name, std::string description, std::string parameters, Run run) {
    auto& commands = Commands();
    // The search must finish before name is moved into the new command below.
    const auto same = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == name; });
    Command command{std::move(name), std::move(description), std::move(parameters), std::move(run)};
    if (same != commands.end()) {
        *same = std::move(command);
    } else {
        commands.push_back(std::move(command));
    }
}

// Splits on whitespace: "level 12" runs level with the single argument "12". A blank line gives an
// empty answer.
std::string ConsoleCommands::Execute(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(std::move(word));
    }
    if (words.empty()) {
        return {};
    }
    // Checked before the table, so a command added under the name help would be listed but not
    // run.
    if (words.front() == "help") {
        std::string help = "Commands:";
        for (const Command& command : Commands()) {
            help += fmt::format("\n{} {}: {}", command.name, command.parameters, command.description);
        }
        return help;
    }
    const auto& commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == words.front(); });
    if (found == commands.end()) {
        return fmt::format("Unknown command \"{}\" (help lists them)", words.front());
    }
    return found->run({words.begin() + 1, words.end()});
}

const std::vector<ConsoleCommands::Command>& ConsoleCommands::All() {
    return Commands();
}

}  // namespace Tavimo::Runtime::InGameDebug
