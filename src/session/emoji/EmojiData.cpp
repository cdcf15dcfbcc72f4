/*
 * Loads the table of reaction faces from its data asset and looks faces up by type, with Wow
 * covering missing entries.
 */
#include "session/emoji/EmojiData.h"

#include "engine/assets/Assets.h"

#include <stdexcept>

namespace Tavimo::Runtime {

EmojiData EmojiData::Load(const std::string& key) {
    const auto path = Engine::Assets::Require(key, Engine::Assets::Kind::Data);
    Engine::Json::Reader reader;
    reader.source = path.string();
    reader.rejectUnknown = true;
    return Engine::Json::FromText<EmojiData>(Engine::Assets::ReadText(path), reader);
}

const EmojiElementData& EmojiData::operator[](EmojiType type) const {
    // Uses `find` because the map's own operator[] would insert an empty entry and can't be called
    // on a const map.
    if (auto found = emojiData.find(type); found != emojiData.end()) {
        return found->second;
    }
    if (auto wow = emojiData.find(EmojiType::Wow); wow != emojiData.end()) {
        return wow->second;
    }
    throw std::logic_error("the emoji data has no Wow face to stand in for a missing one");
}

}  // namespace Tavimo::Runtime
