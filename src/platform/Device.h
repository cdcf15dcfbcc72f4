#pragma once

#include <string>
#include <string_view>

/// What the game may tell about the machine it runs on, and the few things it asks of the desktop.
namespace Platform::Device {

/// The maker's product name where the machine tells it, else its processor architecture.
std::string Model();
/// From uname: "Linux" and the kernel's release.
std::string OsName();
/// The platform the game was built for, in lower case as its players name it: "linux" on this desktop.
std::string PlatformName();
std::string OsVersion();
/// The language part of LANG in lowercase ("de_AT.UTF-8" gives "de"); "en" when it names none.
std::string Language();
/// The machine's memory in megabytes, as SDL reports it.
int MemoryMegabytes();

/// A random GUID made on first use and kept in the shared preferences: hardware hashes would be equal on equal
/// machines.
std::string Id();

/// Need the window to be open; without it the clipboard reads as empty and cannot be set.
std::string Clipboard();
bool SetClipboard(const std::string& text);

/// Opens an http, https or mailto URL in the desktop's program for it. Anything else, and any URL with characters
/// that a URL may not hold, is refused with false. No shell ever sees the URL.
bool OpenUrl(const std::string& url);

}  // namespace Platform::Device
