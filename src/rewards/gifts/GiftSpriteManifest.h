#pragma once

#include "engine/records/Json.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Tavimo::Runtime::Event {

/// The icon of each gift kind, from the data asset "GiftSpriteManifest": entries name a gift kind by its registered
/// record name and a sprite by its asset key.
class GiftSpriteManifest {
public:
    static constexpr const char* path = "GiftSpriteManifest";

    struct GiftSpriteData {
        std::string giftType;
        std::string sprite;

        DESCRIBE(GiftSpriteData, (), (giftType, sprite))
    };

    /// Loaded once per run; null when the asset is missing.
    static const GiftSpriteManifest* Default();

    /// Null for a kind without an entry. Two entries of one kind are an authoring error, thrown on the first call.
    const GiftSpriteData* Get(std::type_index giftType) const;

    std::vector<GiftSpriteData> giftSpriteArray;

    DESCRIBE(GiftSpriteManifest, (), (giftSpriteArray))

private:
    mutable std::map<std::string, const GiftSpriteData*> giftSpriteMap;
    mutable bool mapped = false;
};

}  // namespace Tavimo::Runtime::Event
