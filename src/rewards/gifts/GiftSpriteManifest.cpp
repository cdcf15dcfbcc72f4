/*
 * Loads the icon manifest on first use and finds a gift kind's entry by its registered name. The
 * first lookup builds an index of pointers into `giftSpriteArray`, so the array must not change
 * after that.
 */
#include "rewards/gifts/GiftSpriteManifest.h"

#include "engine/assets/Assets.h"
#include "engine/records/Types.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tavimo::Runtime::Event {

const GiftSpriteManifest* GiftSpriteManifest::Default() {
    // A missing asset is remembered as null for the whole run, while an exception from reading or
    // parsing leaves the static uninitialized, so the next call tries again.
    static const std::unique_ptr<GiftSpriteManifest> manifest = []() -> std::unique_ptr<GiftSpriteManifest> {
        const auto file = Engine::Assets::Find(path, Engine::Assets::Kind::Data);
        if (!file) {
            return nullptr;
        }
        Engine::Json::Reader reader;
        reader.source = file->string();
        reader.rejectUnknown = true;
        return std::make_unique<GiftSpriteManifest>(
            Engine::Json::FromText<GiftSpriteManifest>(Engine::Assets::ReadText(*file), reader));
    }();
    return manifest.get();
}

const GiftSpriteManifest::GiftSpriteData* GiftSpriteManifest::Get(std::type_index giftType) const {
    if (!mapped) {
        for (const GiftSpriteData& entry : giftSpriteArray) {
            if (!giftSpriteMap.emplace(entry.giftType, &entry).second) {
                throw std::invalid_argument(fmt::format("{} has two gift sprites", entry.giftType));
            }
        }
        // Set only once all entries are in: after a duplicate has thrown, later calls throw too
        // instead of using a partial map.
        mapped = true;
    }
    const Engine::Types::Entry* kind = Engine::Types::Find(giftType);
    if (!kind) {
        return nullptr;
    }
    const auto found = giftSpriteMap.find(kind->name);
    return found == giftSpriteMap.end() ? nullptr : found->second;
}

}  // namespace Tavimo::Runtime::Event
