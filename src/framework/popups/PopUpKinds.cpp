/*
 * Keeps one table from class name to getter, so that data can reach a popup by a string; a name
 * must be added before it is asked for.
 */
#include "framework/popups/PopUpKinds.h"

#include "platform/Log.h"

#include <map>

namespace Brackwell::Runtime {
namespace {

std::map<std::string, PopUpKinds::Getter, std::less<>>& Table() {
    // Built at its first use, so a registration that runs during static initialisation finds it
    // ready.
    static std::map<std::string, PopUpKinds::Getter, std::less<>> table;
    return table;
}

}  // namespace

void PopUpKinds::Add(std::string name, Getter getter) {
    // A name added twice keeps the later getter.
    Table()[std::move(name)] = getter;
}

IPopUp* PopUpKinds::Get(std::string_view name, bool defaultActiveWhenInitialized) {
    auto found = Table().find(name);
    if (found == Table().end()) {
        Platform::Log::Error("no popup class is called \"{}\"", name);
        return nullptr;
    }
    return found->second(defaultActiveWhenInitialized);
}

bool PopUpKinds::Has(std::string_view name) {
    return Table().contains(name);
}

}  // namespace Brackwell::Runtime
