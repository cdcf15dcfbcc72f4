/*
 * Feeds hand-made pictures to the image downloader and to the loader behind profile views, and
 * checks which ones arrive and where. SetUp replaces the network fetch with a function that parks
 * each request in `fetching`, so a test decides when and how a download ends. The usual order is
 * to ask, call Run so that the request reaches the fetch, then call Answer, which completes the
 * oldest request and pumps the queue again. The views take their sprites through
 * URLImageLoaderBase, whose results are also looked up in ImageDownloaderMonoCache by code.
 */
#include "framework/resources/ImageDownloader.h"

#include "../KitFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "platform/Workers.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime::UI {
namespace {

using testing::ElementsAre;

/// A view with an image, as the avatar part of a profile preview.
class PictureView : public Engine::Component, public IRegisterURLLoader {
public:
    int CurrentLoadID() const override { return loadId; }
    void SetCurrentLoadID(int id) override { loadId = id; }
    Engine::Ref<Engine::UI::Image> Image() override { return GetComponent<Engine::UI::Image>(); }
    std::shared_ptr<Engine::UI::Sprite> Shown() { return Image()->GetSprite(); }

    /// A request as a view makes it: a new load id first.
    void Ask(URLImageLoaderBase& loader, const std::string& url, std::optional<int> code) {
        // The id has to change before Load is called: two requests of one view are then told apart
        // as 1 and 2, even when the answer to the first comes late.
        ++loadId;
        // A missing code goes to the overload without one instead of being replaced by a default
        // number, so both ways in get exercised.
        code ? loader.Load(*this, url, *code) : loader.Load(*this, url);
    }

private:
    int loadId = 0;
    DESCRIBE(PictureView, (), ())
};

class ImageDownloaderTest : public Brackwell::Runtime::Testing::KitFixture {
protected:
    // One request caught by the replaced fetch, held until Answer calls `done` with the body, or
    // with nullopt for a failed download.
    struct Fetching {
        std::string url;
        size_t maxBytes;
        std::function<void(std::optional<std::string>)> done;
    };

    static void SetUpTestSuite() {
        RegisterOnce([] { Engine::Types::Component<PictureView>("PictureView"); });
    }
    void SetUp() override {
        KitFixture::SetUp();
        ImageDownloader::SetFetch([this](const std::string& url, size_t maxBytes, auto done) {
            fetching.push_back({url, maxBytes, std::move(done)});
        });
    }
    void TearDown() override {
        // The installed function captures this fixture, so it is taken out before the fixture is
        // destroyed.
        ImageDownloader::SetFetch({});
        KitFixture::TearDown();
    }

    // Each round drains the main queue and then runs one frame. Several rounds let work that one
    // step queues for the next get through as well.
    static void Run(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            Platform::MainQueue::RunAll();
            Frames(1);
        }
    }

    /// The bytes of a PNG of that size and colour.
    std::string Png(Engine::Vector2Int size, Engine::Color color = Engine::Color::Hex(0x3E8BFF)) {
        // The counter gives each picture a file of its own: picture0.png, picture1.png and so on.
        const auto file = folder.Path() / ("picture" + std::to_string(pictures++) + ".png");
        Engine::Render::Image(size, color).SavePng(file);
        const auto bytes = Platform::Files::ReadBytes(file);
        // Building from a range keeps zero bytes inside the PNG, where a C string would end at the
        // first one.
        return std::string(bytes->begin(), bytes->end());
    }

    /// Answers the oldest request still waiting.
    void Answer(std::optional<std::string> body) {
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_FALSE(fetching.empty());
        // The request is moved out and erased before `done` runs, because `done` may lead to the
        // next fetch, which appends to the same vector and could invalidate a reference into it.
        Fetching first = std::move(fetching.front());
        fetching.erase(fetching.begin());
        first.done(std::move(body));
        Run();
    }

    // Both components sit on one object, since PictureView::Image finds the image through
    // GetComponent.
    PictureView& View(const char* name) {
        Engine::Object& object = Engine::Scene::Create<Engine::UI::RectTransform>(name);
        object.AddComponent<Engine::UI::Image>();
        return object.AddComponent<PictureView>();
    }

    std::vector<Fetching> fetching;
    Platform::TempFolder folder;
    int pictures = 0;
};

TEST_F(ImageDownloaderTest, DownloadsOneAtATimeInOrderAndAFailureLetsTheNextGo) {
    std::vector<std::string> heard;
    ImageDownloader& downloader = ImageDownloader::Instance();
    for (const char* url : {"http://pictures/a.png", "https://pictures/b.png", "http://pictures/c.png"}) {
        downloader.RegisterDownloadImage(url, [&heard, url](std::shared_ptr<Engine::UI::Sprite> sprite) {
            heard.push_back(std::string(url) + " " + std::to_string(sprite->Size().x));
        });
    }
    Run();
    ASSERT_EQ(fetching.size(), 1u);
    EXPECT_EQ(fetching[0].url, "http://pictures/a.png");
    EXPECT_EQ(fetching[0].maxBytes, ImageDownloader::MAX_BYTES);
    Answer(Png({40, 30}));
    EXPECT_THAT(heard, ElementsAre("http://pictures/a.png 40"));
    ASSERT_EQ(fetching.size(), 1u);
    EXPECT_EQ(fetching[0].url, "https://pictures/b.png");
    // A failed download calls nobody back; the next one still runs.
    Answer(std::nullopt);
    ASSERT_EQ(fetching.size(), 1u);
    Answer(Png({12, 12}));
    EXPECT_THAT(heard, ElementsAre("http://pictures/a.png 40", "http://pictures/c.png 12"));
    EXPECT_TRUE(fetching.empty());
}

// Refusals happen at two points: an address with another scheme never reaches the fetch, while a
// bad body is fetched but calls nobody back. `arrived` therefore counts accepted pictures alone.
TEST_F(ImageDownloaderTest, OnlyHttpPicturesOfBoundedBytesAndSizeArrive) {
    int arrived = 0;
    const auto count = [&arrived](std::shared_ptr<Engine::UI::Sprite>) { ++arrived; };
    ImageDownloader& downloader = ImageDownloader::Instance();
    for (const char* url : {"file:///etc/passwd", "ftp://pictures/a.png", "data:image/png;base64,AAAA", "",
                            "/home/player/picture.png", "HTTPS://pictures/upper.png"}) {
        downloader.RegisterDownloadImage(url, count);
    }
    Run();
    // Only the last one, whose scheme is https in capitals, was fetched.
    ASSERT_EQ(fetching.size(), 1u);
    EXPECT_EQ(fetching[0].url, "HTTPS://pictures/upper.png");
    Answer(Png({8, 8}));
    EXPECT_EQ(arrived, 1);

    // One pixel over the limit on one axis and 2 pixels on the other, so each axis is checked
    // separately.
    const std::string wide = Png({ImageDownloader::LARGEST_SIDE + 1, 2});
    const std::string tall = Png({2, ImageDownloader::LARGEST_SIDE + 1});
    std::string oversized = Png({16, 16});
    // Zero bytes pad a whole 16 by 16 PNG to one byte over the limit, so its dimensions give no
    // reason to refuse it.
    oversized.resize(ImageDownloader::MAX_BYTES + 1);
    std::string cut = Png({64, 64});
    cut.resize(cut.size() / 2);
    for (const std::string& body : {wide, tall, oversized, cut, std::string("GIF89a not a picture")}) {
        // The same address is used for all five bodies. Answer fails when nothing is waiting, so
        // this also shows that a refused picture does not stop a later fetch of its address.
        downloader.RegisterDownloadImage("http://pictures/bad", count);
        Run();
        Answer(body);
    }
    EXPECT_EQ(arrived, 1);
    downloader.RegisterDownloadImage("http://pictures/edge", count);
    Run();
    // A side of exactly LARGEST_SIDE is still accepted, which takes the count from 1 to 2.
    Answer(Png({ImageDownloader::LARGEST_SIDE, 3}));
    EXPECT_EQ(arrived, 2);
}

TEST_F(ImageDownloaderTest, AViewShowsOnlyThePictureOfItsLatestRequestWithOrWithoutACode) {
    URLImageLoaderBase loader;
    for (const bool coded : {true, false}) {
        Engine::Scene::Clear();
        PictureView& view = View("Row");
        view.Ask(loader, "http://pictures/a.png", coded ? std::optional(1) : std::nullopt);
        Run();
        // The row is reused for another player before the first picture came.
        view.Ask(loader, "http://pictures/b.png", coded ? std::optional(2) : std::nullopt);
        // The oldest request is the one for a.png, answered after the view has already asked for
        // b.png. The widths 10 and 20 tell the two pictures apart.
        Answer(Png({10, 10}));
        EXPECT_EQ(view.Shown(), nullptr) << (coded ? "coded" : "uncoded");
        Answer(Png({20, 20}));
        ASSERT_NE(view.Shown(), nullptr);
        EXPECT_EQ(view.Shown()->Size().x, 20) << (coded ? "coded" : "uncoded");
        // The uncoded round runs second, so the null expected there also means that the coded
        // round's entry did not survive the scene being cleared.
        const auto cachedA = ImageDownloaderMonoCache::Instance().TryGetSprite(1);
        if (coded) {
            // The first picture still went to the cache under its own code.
            ASSERT_NE(cachedA, nullptr);
            EXPECT_EQ(cachedA->Size().x, 10);
        } else {
            EXPECT_EQ(cachedA, nullptr);
        }
    }
}

TEST_F(ImageDownloaderTest, ACachedCodeShowsAtOnceAndTheMainProfileHasItsOwnCode) {
    URLImageLoaderBase loader;
    PictureView& first = View("First");
    // MainLoad is called directly here, so the load id is raised by hand as Ask would do it.
    first.SetCurrentLoadID(first.CurrentLoadID() + 1);
    loader.MainLoad(first, "http://pictures/me.png");
    Run();
    Answer(Png({30, 30}));
    const auto mine = ImageDownloaderMonoCache::Instance().TryGetSprite(IURLImageLoader::MAIN_PROFILE_CODE);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(first.Shown(), mine);

    // Another view of the same code shows the cached picture at once, with no download.
    PictureView& second = View("Second");
    // The address differs from the cached one on purpose: the code decides what is shown. The
    // check comes before Run, so the sprite must be set within the call itself.
    second.Ask(loader, "http://pictures/changed.png", IURLImageLoader::MAIN_PROFILE_CODE);
    EXPECT_EQ(second.Shown(), mine);
    Run();
    // Checked after Run, because a download that was merely queued would not have reached
    // `fetching` earlier.
    EXPECT_TRUE(fetching.empty());
}

}  // namespace
}  // namespace Tavimo::Runtime::UI
