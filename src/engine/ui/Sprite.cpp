#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Warmup.h"
#include "platform/Workers.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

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

std::shared_ptr<Sprite> Sprite::Made(std::string_view key, const std::filesystem::path& source, Render::Image image,
                                     std::optional<Render::MipChain> chain) {
    auto sprite = std::make_shared<Sprite>(std::move(image));
    sprite->source = source;
    if (chain) {
        // The chain holds the pixels now; the file is there should the textures be released.
        sprite->chain = std::move(chain);
        sprite->image = {};
    }
    if (const auto slice = Assets::Find(std::string(key) + ".slice", Assets::Kind::Data)) {
        sprite->borders = Json::FromText<SliceFile>(Assets::ReadText(*slice),
                                                    {.rejectUnknown = true, .source = slice->filename().string()})
                              .border;
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Get(std::string_view key) {
    const std::string normal = Assets::Normalise(key);
    auto& cache = Cache();
    if (auto found = cache.find(normal); found != cache.end()) {
        return found->second;
    }
    const std::filesystem::path source = Assets::Require(key, Assets::Kind::Image);
    return cache.emplace(normal, Made(key, source, Render::Image::Load(source))).first->second;
}

namespace {

/// A picture to read ahead.
struct Wanted {
    std::string key;
    std::string normal;
    std::filesystem::path source;
    std::optional<Render::Image> image;
    std::optional<Render::MipChain> chain;
};

/// Reads the picture; one too large for the atlas also gets its mipmaps made here, off the drawing thread.
void Read(Wanted& wanted) {
    try {
        wanted.image = Render::Image::Load(wanted.source);
        const Vector2Int size = wanted.image->Size();
        if (size.x > Sprite::LARGEST_PACKED || size.y > Sprite::LARGEST_PACKED) {
            wanted.chain = Render::MipChain::Of(*wanted.image);
        }
    } catch (const std::exception&) {
        // Its Get reads it again and reports the fault where it is used.
    }
}

/// The keys being read by `PrefetchLater`, by normal form.
std::unordered_set<std::string>& InFlight() {
    static std::unordered_set<std::string> keys;
    return keys;
}

/// Those of `keys` that name image assets not read yet nor on their way, each once.
std::vector<Wanted> NotRead(const std::vector<std::string>& keys,
                            const std::unordered_map<std::string, std::shared_ptr<Sprite>>& cache) {
    std::vector<Wanted> wanted;
    std::unordered_set<std::string> seen;
    for (const std::string& key : keys) {
        std::string normal = Assets::Normalise(key);
        if (cache.contains(normal) || InFlight().contains(normal) || !seen.insert(normal).second) {
            continue;
        }
        if (auto source = Assets::Find(key, Assets::Kind::Image)) {
            wanted.push_back({key, std::move(normal), std::move(*source), std::nullopt});
        }
    }
    return wanted;
}

}  // namespace

void Sprite::Prefetch(const std::vector<std::string>& keys) {
    auto& cache = Cache();
    std::vector<Wanted> wanted = NotRead(keys, cache);
    // Decoding is most of what a new screen costs; the cache and the asset index stay on this thread.
    Platform::Workers::ForEach(wanted.size(), [&wanted](size_t item) { Read(wanted[item]); });
    for (Wanted& each : wanted) {
        if (each.image) {
            cache.emplace(each.normal, Made(each.key, each.source, std::move(*each.image), std::move(each.chain)));
        }
    }
}

void Sprite::PrefetchLater(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // Read already, by a template built meanwhile, but not on the GPU yet.
        if (auto found = Cache().find(Assets::Normalise(key)); found != Cache().end()) {
            UploadLater(found->second);
        }
    }
    for (Wanted& each : NotRead(keys, Cache())) {
        InFlight().insert(each.normal);
        Platform::Workers::Run([wanted = std::make_shared<Wanted>(std::move(each))] {
            Read(*wanted);
            Platform::MainQueue::Post([wanted] {
                InFlight().erase(wanted->normal);
                if (!wanted->image) {
                    return;
                }
                const auto [entry, added] =
                    Cache().try_emplace(wanted->normal, Made(wanted->key, wanted->source, std::move(*wanted->image),
                                                             std::move(wanted->chain)));
                UploadLater(entry->second);
            });
        });
    }
}

void Sprite::UploadLater(const std::shared_ptr<Sprite>& sprite) {
    if (sprite->packedInto == Shared().filling) {
        return;
    }
    // One picture a job, at the start of a frame, when no drawing is in flight to wait for.
    Warmup::Later([weak = std::weak_ptr<Sprite>(sprite)] {
        if (auto held = weak.lock()) {
            held->Texture();
        }
    });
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
        packedInto = shared.filling;
        packed.reset();
        const bool fits = size.x <= LARGEST_PACKED && size.y <= LARGEST_PACKED;
        if (chain && !fits) {
            texture = Render::Texture(*chain);
        } else {
            if (image.Empty() && !source.empty()) {
                image = Render::Image::Load(source);
            }
            if (fits) {
                packed = shared.atlas.Add(image);
            }
            if (!packed) {
                texture = Render::Texture(image);
            }
        }
        chain.reset();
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
