/*
 * Passes each request for a file to a form kept in one shared slot, and lists the files a form
 * could offer: Matching takes its folder from FolderOf and filters what Files::List returns.
 */
#include "platform/FileDialog.h"

#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Platform::FileDialog {
namespace {

Form& Installed() {
    static Form form;
    return form;
}

bool SameLetters(std::string_view a, std::string_view b) {
    // Unequal lengths never match. The letters go in as unsigned char because tolower is undefined
    // for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void Install(Form form) {
    Installed() = std::move(form);
}

void Open(const Request& request, Answer answer) {
    if (!Installed()) {
        answer(std::nullopt);
        return;
    }
    Installed()(request, std::move(answer));
}

std::filesystem::path FolderOf(const Request& request) {
    return request.folder.empty() ? Files::DataFolder() / DEFAULT_FOLDER : request.folder;
}

std::vector<std::filesystem::path> Matching(const Request& request) {
    const std::filesystem::path folder = FolderOf(request);
    std::vector<std::filesystem::path> found;
    for (const std::string& name : Files::List(folder)) {
        const std::filesystem::path path = folder / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        const std::string extension = path.extension().string();
        // extension() keeps the dot: "A.TXT" gives ".TXT", compared from its second character. A
        // name without one gives an empty string, which the size test keeps away from substr(1).
        if (request.extension.empty() ||
            (extension.size() > 1 && SameLetters(std::string_view(extension).substr(1), request.extension))) {
            found.push_back(path);
        }
    }
    return found;
}

}  // namespace Platform::FileDialog
