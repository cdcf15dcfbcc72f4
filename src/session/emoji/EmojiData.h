#pragma once

#include "engine/records/Json.h"

#include <map>
#include <string>

namespace Tavimo::Runtime {

/// The faces a reaction can show. Data files key them by number.
DEFINE_ENUM(EmojiType, Wow, Cool, HeartEyes, Like, Heart, Sad, Crying, Nodding, Haha)

/// How a visual plays one face: the picture its icon shows and the clip of its animation that moves it.
struct EmojiElementData {
    std::string sprite;
    /// A clip of the visual's `Animation`; empty plays none.
    std::string overrideAnimator;

    DESCRIBE(EmojiElementData, (), (sprite, overrideAnimator))
};

/// The faces of the reactions, by type (the data asset "emoji-data").
struct EmojiData {
    static constexpr const char* PATH = "Assets/Tavimo/ScriptableObjects/Emoji/EmojiData.asset";

    /// Read from the asset named `key`.
    static EmojiData Load(const std::string& key = PATH);

    /// The entry of `type`, or Wow's when it has none. Throws when there is no Wow entry either.
    const EmojiElementData& operator[](EmojiType type) const;

    std::map<EmojiType, EmojiElementData> emojiData;

    DESCRIBE(EmojiData, (), (emojiData))
};

}  // namespace Tavimo::Runtime
