#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"

#include <unordered_map>

namespace Engine::UI {
namespace {

std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

/// The pages that the smaller sprites share, and how many times they have been emptied, counted from 1.
struct SharedAtlas {
    Render::ImageAtlas atlas;
    uint64_t filling = 1;
};

SharedAtlas& Shared() {
    static SharedAtlas shared;
    return shared;
}

}  // namespace

namespace {

/// What a picture's `.slice.json` holds.
struct SliceFile {
    Edges border;

    DESCRIBE(SliceFile, (), (border))
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Get(std::string_view key) {
    const std::string normal = Assets::Normalise(key);
    auto& cache = Cache();
    if (auto found = cache.find(normal); found != cache.end()) {
        return found->second;
    }
    const std::filesystem::path source = Assets::Require(key, Assets::Kind::Image);
    auto sprite = std::make_shared<Sprite>(Render::Image::Load(source));
    sprite->source = source;
    if (const auto slice = Assets::Find(std::string(key) + ".slice", Assets::Kind::Data)) {
        sprite->borders = Json::FromText<SliceFile>(Assets::ReadText(*slice),
                                                    {.rejectUnknown = true, .source = slice->filename().string()})
                              .border;
    }
    cache.emplace(normal, sprite);
    return sprite;
}

void Sprite::ReleaseTextures() {
    for (auto& [key, sprite] : Cache()) {
        sprite->texture = {};
    }
    Shared().atlas.Clear();
    ++Shared().filling;
}

Sprite::Sprite(Render::Image image) : image(std::move(image)), size(this->image.Size()) {}

SpriteTexture Sprite::Texture() {
    SharedAtlas& shared = Shared();
    if (packedInto != shared.filling) {
        if (image.Empty() && !source.empty()) {
            image = Render::Image::Load(source);
        }
        packedInto = shared.filling;
        packed.reset();
        if (size.x <= LARGEST_PACKED && size.y <= LARGEST_PACKED) {
            packed = shared.atlas.Add(image);
        }
        if (!packed) {
            texture = Render::Texture(image);
        }
        if (!source.empty()) {
            image = {};
        }
    }
    if (packed) {
        return {shared.atlas.Page(packed->page), shared.atlas.Uv(*packed)};
    }
    return {texture};
}

Json::value JsonWrite(const SpriteField& field, Json::Writer& /*writer*/) {
    return field.key.empty() ? Json::value(nullptr) : Json::value(boost::json::string(field.key));
}

void JsonRead(const Json::value& json, SpriteField& field, Json::Reader& reader) {
    if (json.is_null() || (json.is_string() && json.get_string().empty())) {
        field = {};
        return;
    }
    if (!json.is_string()) {
        reader.Fail("expected the key of an image asset");
    }
    try {
        field.sprite = Sprite::Get(json.get_string());
        field.key = json.get_string();
    } catch (const std::exception& error) {
        reader.Fail(error.what());
    }
}

}  // namespace Engine::UI
