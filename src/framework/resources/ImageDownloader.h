#pragma once

#include "engine/records/Json.h"
#include "engine/render/Texture.h"
#include "engine/routines/Routine.h"
#include "framework/singletons/Singleton.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine::UI {
class Image;
class Sprite;
}  // namespace Engine::UI

namespace Tavimo::Runtime::UI {

/// Pictures fetched from an address, such as another player's account picture: one at a time, in the order asked
/// for. Only http and https addresses are fetched, and redirects keep to the address's scheme; an answer of more than
/// `MAX_BYTES`, a picture of more than `LARGEST_SIDE` pixels on a side, anything but PNG or JPEG, or any status but
/// 200 is a failed download. A failed download calls nobody back and is not tried again. A picture comes with the
/// rounded corners of the game's avatars. Belongs to its scene: a
/// scene change drops the queue. Main thread only.
class ImageDownloader : public Singleton<ImageDownloader> {
public:
    static constexpr size_t MAX_BYTES = 2 * 1024 * 1024;
    static constexpr int LARGEST_SIDE = 1024;
    static constexpr double TIMEOUT_SECONDS = 20;

    using Done = std::function<void(std::shared_ptr<Engine::UI::Sprite>)>;
    /// Fetches `url` and calls `done` once, on any thread, with the body of an answer of status 200 that held no more
    /// than `maxBytes`, or with none.
    using Fetch =
        std::function<void(const std::string& url, size_t maxBytes, std::function<void(std::optional<std::string>)>)>;

    /// Queues `url`; `onDownloaded` hears of the picture on the main thread, unless the download fails.
    void RegisterDownloadImage(std::string url, Done onDownloaded);
    /// One download outside the queue, which outlives the scene: `done` hears on the main thread of the picture's
    /// pixels, or of none when the download fails, under the same rules.
    static void Download(const std::string& url, std::function<void(std::optional<Engine::Render::Image>)> done);
    /// Whether the address may be fetched at all: http or https.
    static bool Fetchable(const std::string& url);
    /// Replaces the platform's HTTP, for tests; an empty one puts it back.
    static void SetFetch(Fetch fetch);
    size_t Queued() const { return downloadQueue.size(); }
    /// A download is queued or under way.
    bool Downloading() const { return !downloadQueue.empty() || queueRoutine.Running(); }

private:
    struct DownloadInfo {
        std::string url;
        Done onDownloaded;
    };
    Engine::Routine RunQueue();

    std::deque<DownloadInfo> downloadQueue;
    Engine::RoutineHandle queueRoutine;

    DESCRIBE(ImageDownloader, (), ())
};

/// The pictures downloaded in this scene, by user code (`IURLImageLoader::MAIN_PROFILE_CODE` for the player of this
/// device when no code is given). A picture is kept for the scene's life, even if the player's address changes.
class ImageDownloaderMonoCache : public Singleton<ImageDownloaderMonoCache> {
public:
    std::shared_ptr<Engine::UI::Sprite> TryGetSprite(int id) const;
    void CacheSprite(int id, std::shared_ptr<Engine::UI::Sprite> sprite);

private:
    std::map<int, std::shared_ptr<Engine::UI::Sprite>> cache;

    DESCRIBE(ImageDownloaderMonoCache, (), ())
};

/// A view that shows downloaded pictures. It raises its load id by one before each request, so that a picture that
/// arrives for an older request is not shown.
class IRegisterURLLoader {
public:
    virtual ~IRegisterURLLoader() = default;
    virtual int CurrentLoadID() const = 0;
    virtual void SetCurrentLoadID(int id) = 0;
    /// The image to fill; may be empty.
    virtual Engine::Ref<Engine::UI::Image> Image() = 0;
};

/// Fills a view's image from an address. The view must be a scene component: a view destroyed before its picture
/// arrives is left alone.
class IURLImageLoader {
public:
    static constexpr int MAIN_PROFILE_CODE = -999;

    virtual ~IURLImageLoader() = default;
    /// Shows the picture cached under `code` at once; otherwise downloads it, caches it under `code`, and shows it
    /// unless the view has asked for another meanwhile.
    virtual void Load(IRegisterURLLoader& view, const std::string& url, int code) = 0;
    /// Downloads without the cache, and shows the picture unless the view has asked for another meanwhile.
    virtual void Load(IRegisterURLLoader& view, const std::string& url) = 0;
    void MainLoad(IRegisterURLLoader& view, const std::string& url) { Load(view, url, MAIN_PROFILE_CODE); }
};

class URLImageLoaderBase : public IURLImageLoader {
public:
    using IURLImageLoader::Load;
    void Load(IRegisterURLLoader& view, const std::string& url, int code) override;
    void Load(IRegisterURLLoader& view, const std::string& url) override;

private:
    static void Show(IRegisterURLLoader& view, const std::shared_ptr<Engine::UI::Sprite>& sprite);
    /// Downloads `url` and passes the picture to `arrived`, then shows it while the view's load id is still the one
    /// it had when asked.
    static void Download(IRegisterURLLoader& view, const std::string& url,
                         std::function<void(const std::shared_ptr<Engine::UI::Sprite>&)> arrived);
};

void RegisterImageDownloads();

}  // namespace Tavimo::Runtime::UI
