/*
 * Downloads pictures by url and turns them into sprites with rounded corners for the views that
 * asked. A view's `Load` with a code tries the sprite cache first; otherwise the request joins a
 * queue that a single routine empties one download at a time. The bytes are decoded and rounded on
 * the thread the answer comes on, then posted to the main queue; the waiting routine then makes
 * the sprite and calls back. A late answer is checked against the view's load ID before it is
 * shown.
 */
#include "framework/resources/ImageDownloader.h"

#include "engine/records/Types.h"
#include "engine/render/Texture.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Workers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

namespace Tavimo::Runtime::UI {

namespace {

constexpr int OK = 200;
constexpr float PICTURE_CORNER = 0.25f;

void HttpFetch(const std::string& url, size_t maxBytes, std::function<void(std::optional<std::string>)> done) {
    Platform::Http::Request request;
    request.url = url;
    request.maxBodyBytes = maxBytes;
    request.timeoutSeconds = ImageDownloader::TIMEOUT_SECONDS;
    Platform::Http::Send(std::move(request), [done = std::move(done)](Platform::Http::Response response) {
        // A body counts only with status 200 and no error; any other answer, 204 and 206 included,
        // is a failure.
        if (response.status != OK || !response.error.empty()) {
            done(std::nullopt);
            return;
        }
        done(std::move(response.body));
    });
}

ImageDownloader::Fetch& CurrentFetch() {
    static ImageDownloader::Fetch fetch = HttpFetch;
    return fetch;
}

/// Clears the corners outside a rounded square, a quarter of the shorter side in radius, with a soft edge: an account
/// picture takes the shape of the game's avatars, so that no corner sticks out of a frame.
void RoundCorners(Engine::Render::Image& image) {
    const Engine::Vector2Int size = image.Size();
    // A quarter of the shorter side keeps `radius` at or below `size - radius`, as `std::clamp`
    // below requires; a factor above 0.5 would reverse the bounds.
    const float radius = std::min(size.x, size.y) * PICTURE_CORNER;
    std::span<uint8_t> pixels = image.Bytes();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The distance past the rounded edge, from the centre of the nearest corner's circle.
            const float cx = std::clamp(x + 0.5f, radius, size.x - radius);
            const float cy = std::clamp(y + 0.5f, radius, size.y - radius);
            // At 100x100 the radius is 25. Pixel (0, 0) lies about 9.65 outside and loses all its
            // alpha; pixel (7, 7) lies at about -0.25, keeps 0.75 and goes from 255 to 192.
            const float outside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            if (outside <= -0.5f) {
                continue;
            }
            const float keep = std::clamp(0.5f - outside, 0.0f, 1.0f);
            uint8_t& alpha = pixels[(static_cast<size_t>(y) * size.x + x) * 4 + 3];
            alpha = static_cast<uint8_t>(std::lround(alpha * keep));
        }
    }
}

/// What a download leaves for its routine, which may be gone by the time it comes.
struct Arrival {
    // Set on failure too, which is what ends the wait; `image` alone could not tell a failed
    // download from a pending one.
    bool done = false;
    std::optional<Engine::Render::Image> image;
};

}  // namespace

bool ImageDownloader::Fetchable(const std::string& url) {
    const auto starts = [&](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return starts("http://") || starts("https://");
}

void ImageDownloader::SetFetch(Fetch fetch) {
    // An empty function restores the default HTTP fetch.
    CurrentFetch() = fetch ? std::move(fetch) : Fetch(HttpFetch);
}

void ImageDownloader::RegisterDownloadImage(std::string url, Done onDownloaded) {
    downloadQueue.push_back({std::move(url), std::move(onDownloaded)});
    // A new routine starts only when the last one has run out, so queued downloads go one after
    // another in the order they were registered.
    if (!queueRoutine.Running()) {
        queueRoutine = StartRoutine(RunQueue());
    }
}

void ImageDownloader::Download(const std::string& url, std::function<void(std::optional<Engine::Render::Image>)> done) {
    if (!Fetchable(url)) {
        // Posted rather than called directly, so `done` comes through the main queue here just as
        // it does after a fetch.
        Platform::MainQueue::Post([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    // Decoded on the thread that the answer comes on, so that a large picture costs the frame nothing.
    CurrentFetch()(url, MAX_BYTES, [url, done = std::move(done)](std::optional<std::string> body) {
        std::optional<Engine::Render::Image> image;
        // The limit is checked again because a function set through `SetFetch` need not keep to
        // the size it is given.
        if (body && body->size() <= MAX_BYTES) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(body->data());
            image = Engine::Render::Image::Decode(std::span(bytes, body->size()), LARGEST_SIDE);
            if (image) {
                RoundCorners(*image);
            }
        }
        Platform::MainQueue::Post([url, done, image = std::move(image)]() mutable {
            if (image) {
                // Without the query, which may carry the picture's signature.
                Platform::Log::Info("Downloaded a {}x{} picture from {}", image->Size().x, image->Size().y,
                                    url.substr(0, url.find('?')));
            }
            done(std::move(image));
        });
    });
}

Engine::Routine ImageDownloader::RunQueue() {
    // Checked afresh after each wait, so requests that join meanwhile, even from within
    // `onDownloaded`, are served by this same run.
    while (!downloadQueue.empty()) {
        DownloadInfo request = std::move(downloadQueue.front());
        downloadQueue.pop_front();
        // A refused url, like a failed download, ends the request without a call to
        // `onDownloaded`.
        if (!Fetchable(request.url)) {
            continue;
        }
        auto arrival = std::make_shared<Arrival>();
        Download(request.url, [arrival](std::optional<Engine::Render::Image> image) {
            arrival->image = std::move(image);
            arrival->done = true;
        });
        co_await Engine::Until([arrival] { return arrival->done; });
        if (arrival->image && request.onDownloaded) {
            request.onDownloaded(std::make_shared<Engine::UI::Sprite>(std::move(*arrival->image)));
        }
    }
}

std::shared_ptr<Engine::UI::Sprite> ImageDownloaderMonoCache::TryGetSprite(int id) const {
    auto found = cache.find(id);
    return found == cache.end() ? nullptr : found->second;
}

void ImageDownloaderMonoCache::CacheSprite(int id, std::shared_ptr<Engine::UI::Sprite> sprite) {
    cache[id] = std::move(sprite);
}

void URLImageLoaderBase::Show(IRegisterURLLoader& view, const std::shared_ptr<Engine::UI::Sprite>& sprite) {
    if (Engine::Ref<Engine::UI::Image> image = view.Image()) {
        image->SetSprite(sprite);
    }
}

void URLImageLoaderBase::Download(IRegisterURLLoader& view, const std::string& url,
                                  std::function<void(const std::shared_ptr<Engine::UI::Sprite>&)> arrived) {
    // Taken at the time of the request; the comparison on arrival relies on IDs that grow with
    // each reuse. Asked at 3 and reused at 4, the view fails 3 >= 4 and keeps what it shows.
    const int loadId = view.CurrentLoadID();
    Engine::Ref<IRegisterURLLoader> viewRef(&view);
    ImageDownloader::Instance().RegisterDownloadImage(
        url, [viewRef, loadId, arrived = std::move(arrived)](std::shared_ptr<Engine::UI::Sprite> sprite) {
            // Runs whether or not the view still wants the picture, so a late sprite is cached all
            // the same.
            if (arrived) {
                arrived(sprite);
            }
            // A view reused for another player since it asked shows that player's picture, not this one.
            if (IRegisterURLLoader* view = viewRef.Get(); view && loadId >= view->CurrentLoadID()) {
                Show(*view, sprite);
            }
        });
}

void URLImageLoaderBase::Load(IRegisterURLLoader& view, const std::string& url, int code) {
    // The code alone is the key; on a hit the url is not looked at.
    if (auto cached = ImageDownloaderMonoCache::Instance().TryGetSprite(code)) {
        Show(view, cached);
        return;
    }
    Download(view, url, [code](const std::shared_ptr<Engine::UI::Sprite>& sprite) {
        ImageDownloaderMonoCache::Instance().CacheSprite(code, sprite);
    });
}

void URLImageLoaderBase::Load(IRegisterURLLoader& view, const std::string& url) {
    // Leaves the cache out altogether: the empty callback is skipped on arrival, and each call
    // queues a download.
    Download(view, url, {});
}

void RegisterImageDownloads() {
    Engine::Types::Component<ImageDownloader>("ImageDownloader");
    Engine::Types::Component<ImageDownloaderMonoCache>("ImageDownloaderMonoCache");
}

}  // namespace Tavimo::Runtime::UI
