// The player record: as the device store holds it, and as the server sends it, packed.

#include "Fuzz.h"
#include "engine/records/Json.h"
#include "net/data/JsonCompressing.h"
#include "net/data/UserDataManager.h"

#include <optional>
#include <string>

using Veltra::Mosswork::UserData::ClientData;
using Veltra::Mosswork::UserData::Data::UserDataManager;

namespace {

void Read(std::string_view text) {
    const std::optional<ClientData> record = UserDataManager::ReadRecord(text);
    if (!record) {
        return;
    }
    // A record that was read is stored as text that reads as the same record.
    const std::string written = Engine::Json::ToText(*record);
    const std::optional<ClientData> again = UserDataManager::ReadRecord(written);
    Fuzz::Require(again.has_value(), "a stored record reads back");
    Fuzz::Require(Engine::Json::ToText(*again) == written, "a stored record reads back unchanged");
    // The server's form of the same record.
    Fuzz::Require(JsonCompressing::Decompressing(JsonCompressing::Compressing(written)) == written,
                  "a packed record unpacks to its text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Start();
    const std::string_view text = Fuzz::Text(data, size);
    Read(text);
    Read(JsonCompressing::Decompressing(text));
    return 0;
}
