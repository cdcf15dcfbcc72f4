#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "session/emoji/EmojiData.h"

#include <optional>
#include <span>
#include <string>

namespace Tavimo::Runtime {

/// Where reaction faces appear: each call shows a short burst of one face, the visuals taken from
/// `EmojiVisualPool` and placed at this object.
class EmojiSpawner : public Engine::Component {
public:
    /// A burst of `minAmount` to `minAmount + rangeAmount` visuals (both included), `rangeTime` apart.
    void Spawn(EmojiType emojiType);
    /// `Spawn` of one of `emojiTypes`, each as likely; nothing for none.
    void SpawnRandom(std::span<const EmojiType> emojiTypes);

    /// The faces, read from their asset on first use.
    const EmojiData& Data();

protected:
    void OnDisable() override;

private:
    void ShowOne(const EmojiElementData& element);

    /// The data asset of the faces.
    std::string emojiData = EmojiData::PATH;
    int minAmount = 3;
    int rangeAmount = 1;
    float rangeTime = 0.3f;

    std::optional<EmojiData> loaded;

    DESCRIBE(EmojiSpawner, (), (emojiData, minAmount, rangeAmount, rangeTime))
};

}  // namespace Tavimo::Runtime
