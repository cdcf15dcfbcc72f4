/*
 * Answers questions about the machine from SDL, uname, the environment and a system file, and
 * reaches the desktop for the clipboard and for opening URLs. Missing answers are replaced where
 * there is a substitute: Model falls back to the architecture and Language to English. Id is the
 * one value stored, made once and then read from the preferences. OpenUrl checks a URL before it
 * starts another program with it, and leaves a detached thread to wait for that program.
 */
#include "platform/Device.h"

#include "platform/Codec.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

// POSIX leaves this declaration to the program; OpenUrl passes it on so that the opener inherits
// the game's environment.
extern char** environ;

namespace Platform::Device {
namespace {

constexpr std::string_view ID_KEY = "device.id";
constexpr std::string_view FALLBACK_LANGUAGE = "en";
constexpr const char* PRODUCT_NAME_FILE = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* OPENER = "xdg-open";
constexpr std::string_view OPENABLE_SCHEMES[] = {"http://", "https://", "mailto:"};
// RFC 3986's unreserved and reserved characters, and '%' for escapes. Blanks, quotes, '<', '>', '\', '`', '{', '}',
// '|', '^' and control characters are not among them.
constexpr std::string_view URL_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                            "-._~:/?#[]@!$&'()*+,;=%";

utsname Uname() {
    utsname names{};
    uname(&names);
    return names;
}

// Lowers the text but not the prefix, so the prefix must be given in lowercase.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

bool IsOpenable(std::string_view url) {
    const auto scheme = std::find_if(std::begin(OPENABLE_SCHEMES), std::end(OPENABLE_SCHEMES),
                                     [url](std::string_view prefix) { return StartsWithIgnoringCase(url, prefix); });
    // Something must follow the scheme, so "mailto:" alone is refused. As a scheme has to come
    // first, the argument can also never begin with '-' and pass for an option of the opener.
    return scheme != std::end(OPENABLE_SCHEMES) && url.size() > scheme->size() &&
           url.find_first_not_of(URL_CHARACTERS) == std::string_view::npos;
}

}  // namespace

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string Model() {
    std::string product;
    std::getline(std::ifstream(PRODUCT_NAME_FILE), product);
    // Trims the end of the line. For a blank or missing name find_last_not_of gives npos, and npos
    // + 1 wraps to 0, so everything is erased and the architecture is used.
    product.erase(product.find_last_not_of(" \t\r\n") + 1);
    return product.empty() ? Uname().machine : product;
}

std::string PlatformName() {
    // A phone's system is a Linux too, so it is asked first.
#if defined(__ANDROID__)
    return "android";
#elif defined(__APPLE__)
    return "macos";
#elif defined(_WIN32)
    return "windows";
#elif defined(__linux__)
    return "linux";
#else
    return "desktop";
#endif
}

std::string OsName() {
    return Uname().sysname;
}

std::string OsVersion() {
    return Uname().release;
}

std::string Language() {
    const char* value = std::getenv("LANG");
    const std::string_view lang = value != nullptr ? value : "";
    // Cuts at the first separator, or keeps the whole when there is none: "pt_BR.UTF-8" gives
    // "pt", and "C.UTF-8" gives "C", which is too short and falls back to "en".
    const std::string_view code = lang.substr(0, lang.find_first_of("_.@-"));
    const bool letters =
        std::all_of(code.begin(), code.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    // "C" and "POSIX" name no language.
    if (code.size() < 2 || code.size() > 3 || !letters || code == "POSIX") {
        return std::string(FALLBACK_LANGUAGE);
    }
    std::string language(code);
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

std::string Id() {
    Preferences& preferences = Preferences::Shared();
    std::string id = preferences.GetString(ID_KEY);
    if (id.empty()) {
        id = Codec::NewGuid();
        // Stored at once, so that later calls return the same id; if the entry is lost, the device
        // gets a new one.
        preferences.SetString(ID_KEY, id);
    }
    return id;
}

std::string Clipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL hands over ownership of the text, so it is copied first and then freed with SDL's own
    // function.
    SDL_free(text);
    return copy;
}

bool SetClipboard(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refusing to open the URL {:?}", url);
        return false;
    }
    std::string program = OPENER;
    // The argument list must end with a null pointer and takes non-const strings, hence the local
    // copy of the program name and the cast.
    char* arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number instead of setting errno.
    if (const int error = posix_spawnp(&child, OPENER, nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("Cannot start {} to open a URL: {}", OPENER, std::strerror(error));
        return false;
    }
    // Reaped aside, so that it leaves no zombie and the caller does not wait for the desktop.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Says only that the opener started; its exit status is not looked at.
    return true;
}

}  // namespace Platform::Device
