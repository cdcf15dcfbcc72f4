#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"

#include <unordered_map>

namespace Engine::UI {
namespace {

std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Get(std::string_view key) {
    const std::string normal = Assets::Normalise(key);
    auto& cache = Cache();
    if (auto found = cache.find(normal); found != cache.end()) {
        return found->second;
    }
    auto sprite = std::make_shared<Sprite>(Render::Image::Load(Assets::Require(key, Assets::Kind::Image)));
    cache.emplace(normal, sprite);
    return sprite;
}

void Sprite::ReleaseTextures() {
    for (auto& [key, sprite] : Cache()) {
        sprite->texture = {};
    }
}

Sprite::Sprite(Render::Image image) : image(std::move(image)), size(this->image.Size()) {}

const Render::Texture& Sprite::Texture() {
    if (!texture.Valid()) {
        texture = Render::Texture(image);
    }
    return texture;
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
