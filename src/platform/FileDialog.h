#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Lets the person at the machine choose one file. The form of the dialog belongs to whoever installs it (on the
/// desktop, a popup of the game's own); without one, every request is answered with nothing. Main thread only.
namespace Platform::FileDialog {

/// The folder searched when a request names none.
inline constexpr std::string_view DEFAULT_FOLDER = "test-levels";

struct Request {
    std::string title;
    /// Without the dot, as "txt"; empty: every file.
    std::string extension;
    /// Empty: `DEFAULT_FOLDER` in the data folder.
    std::filesystem::path folder;
};

/// The chosen file, or nothing when the dialog was closed without a choice.
using Answer = std::function<void(std::optional<std::filesystem::path>)>;
using Form = std::function<void(const Request& request, Answer answer)>;

/// Replaces the form; an empty one restores the default of answering nothing.
void Install(Form form);
/// Answers exactly once, possibly later.
void Open(const Request& request, Answer answer);

/// The folder a request searches.
std::filesystem::path FolderOf(const Request& request);
/// The regular files of the request's folder that carry its extension (case ignored), sorted by name; none when
/// the folder cannot be read.
std::vector<std::filesystem::path> Matching(const Request& request);

}  // namespace Platform::FileDialog
