#include "../board/BoardFixture.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "session/boosters/PowerUpBase.h"
#include "session/emoji/EmojiActions.h"
#include "session/emoji/EmojiSpawner.h"
#include "session/emoji/EmojiVisual.h"
#include "session/winlose/WinLoseManager.h"

#include <boost/json/parse.hpp>

#include <set>

namespace Tavimo::Runtime {
namespace {

/// The reactions as the level scene holds them, watched frame by frame: every visual that comes out of the pool is
/// logged once, by the face its icon shows.
class EmojiTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        root = &Engine::Templates::Instantiate(boost::json::parse(R"({
            "name": "Emoji", "rect": {},
            "components": [
                {"$type": "Canvas", "sortingOrder": 7},
                {"$type": "EmojiVisualPool", "prefab": "EmojiVisual"},
                {"$type": "EmojiEatAction", "spawner": "Spawner"},
                {"$type": "EmojiBoosterAction", "spawner": "Spawner"},
                {"$type": "EmojiWinLoseAction", "spawner": "Spawner"}
            ],
            "children": [
                {"name": "EmojiVisual", "template": "EmojiVisual", "active": false},
                {"name": "Spawner", "rect": {}, "components": [{"$type": "EmojiSpawner"}]}
            ]
        })"));
        spawner = root->GetComponentInChildren<EmojiSpawner>();
        Frames(1);
    }

    static void Eat(float timeEat) {
        StartEatSignal signal;
        signal.amount = 10;
        signal.timeEat = timeEat;
        Engine::Signals::Broadcast(signal);
    }

    /// Runs `seconds` of game time, logging each visual as it comes out.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Watch();
        }
    }

    void Watch() {
        std::set<const EmojiVisual*> active;
        for (EmojiVisual* visual : spawner->GetObject().GetComponentsInChildren<EmojiVisual>()) {
            active.insert(visual);
            if (!onScreen.contains(visual)) {
                const auto* icon = visual->GetObject().GetComponentInChildren<Engine::UI::Image>();
                shown.push_back(FaceOf(icon->GetSprite()));
                shownAt.push_back(clock);
            }
        }
        onScreen = std::move(active);
        clock += FRAME;
    }

    EmojiType FaceOf(const std::shared_ptr<Engine::UI::Sprite>& sprite) {
        for (const auto& [type, element] : spawner->Data().emojiData) {
            if (Engine::UI::Sprite::Get(element.sprite) == sprite) {
                return type;
            }
        }
        ADD_FAILURE() << "a visual shows no face of the data";
        return EmojiType::Wow;
    }

    /// The faces logged since the last call, one per burst when each burst is of one face; the visuals of a burst
    /// are counted in `sizes`.
    std::vector<EmojiType> Bursts(std::vector<int>* sizes = nullptr) {
        std::vector<EmojiType> bursts;
        for (size_t i = 0; i < shown.size(); ++i) {
            // The visuals of a burst come 0.3 s apart; a wider gap starts another burst.
            const bool starts = i == 0 || shownAt[i] - shownAt[i - 1] > 0.45f || shown[i] != shown[i - 1];
            if (starts) {
                bursts.push_back(shown[i]);
                if (sizes) {
                    sizes->push_back(0);
                }
            }
            if (sizes) {
                ++sizes->back();
            }
        }
        shown.clear();
        shownAt.clear();
        return bursts;
    }

    Engine::Object* root = nullptr;
    EmojiSpawner* spawner = nullptr;
    std::set<const EmojiVisual*> onScreen;
    std::vector<EmojiType> shown;
    std::vector<float> shownAt;
    float clock = 0;
};

using Face = EmojiType;

TEST_F(EmojiTest, BurstsOfClearsRaiseTheStreakUntilAQuietSpellForgetsIt) {
    // A first clear, another 10 s later, a third 20 s after that: Wow, Cool, and Wow again.
    Eat(0.5f);
    Run(10);
    Eat(0.5f);
    Run(20);
    Eat(0.5f);
    Run(5);
    std::vector<int> sizes;
    EXPECT_EQ(Bursts(&sizes), (std::vector<Face>{Face::Wow, Face::Cool, Face::Wow}));
    for (int size : sizes) {
        EXPECT_TRUE(size == 3 || size == 4) << size;
    }

    // Bursts that keep coming within the countdown: the third and later cheer with heart eyes.
    for (int i = 0; i < 4; ++i) {
        Eat(0.5f);
        Run(3);
    }
    EXPECT_EQ(Bursts(), (std::vector<Face>{Face::Cool, Face::HeartEyes, Face::HeartEyes, Face::HeartEyes}));

    // Every visual went back to the pool once it had flown.
    Run(2);
    EXPECT_TRUE(onScreen.empty());
    const size_t made = root->GetComponentsInChildren<EmojiVisual>(true).size() - 1;  // less the template
    EXPECT_GT(made, 0u);
    EXPECT_EQ(EmojiVisualPool::Instance()->Waiting(), made);
}

TEST_F(EmojiTest, ACascadeIsOneBurstThatShowsAfterItsLongestClear) {
    auto* eat = root->GetComponent<EmojiEatAction>();
    // The second clear is shorter: it neither counts nor moves the window.
    Eat(0.8f);
    Run(0.1f);
    Eat(0.3f);
    // The window closes 0.3 s after the first clear, and the face waits for that clear's 0.8 s and 0.12 s more.
    Run(0.3f + 0.8f + 0.12f - 0.1f - 0.05f);
    EXPECT_TRUE(Bursts().empty());
    EXPECT_EQ(eat->Count(), 1);
    Run(0.1f);
    EXPECT_EQ(Bursts(), std::vector<Face>{Face::Wow});

    // A longer clear inside the window restarts it: still one burst, the next in the streak.
    Run(3);
    Bursts();
    Eat(0.2f);
    Run(0.2f);
    Eat(0.4f);
    Run(0.25f);
    EXPECT_EQ(eat->Count(), 1) << "the window closed before the longer clear's";
    Run(3);
    EXPECT_EQ(eat->Count(), 2);
    EXPECT_EQ(Bursts(), std::vector<Face>{Face::Cool});
}

TEST_F(EmojiTest, AWinAndABoosterAtOnceGiveTwoBurstsAndTheBoosterWaitsOnRealTime) {
    Engine::Time::SetScale(0.25f);
    WinLoseManager::OnWin();
    PowerUpBase::OnCompletePowerUp();
    Run(0.1f);
    std::vector<Face> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(bursts[0] == Face::Haha || bursts[0] == Face::Nodding);
    // Half a second of real time, though only an eighth of a second of game time.
    Run(0.5f);
    bursts = Bursts();
    ASSERT_FALSE(bursts.empty());
    EXPECT_TRUE(bursts.back() == Face::Heart || bursts.back() == Face::Like);

    Engine::Time::SetScale(1);
    Run(3);
    Bursts();
    std::set<Face> lost;
    for (int i = 0; i < 12; ++i) {
        WinLoseManager::OnLose();
        Run(2);
        for (Face face : Bursts()) {
            lost.insert(face);
        }
    }
    EXPECT_EQ(lost, (std::set<Face>{Face::Crying, Face::Sad}));
}

TEST_F(EmojiTest, DisabledListenersAndSpawnerShowNothingMore) {
    auto* eat = root->GetComponent<EmojiEatAction>();
    eat->SetEnabled(false);
    Eat(0.5f);
    Run(2);
    EXPECT_TRUE(Bursts().empty());
    EXPECT_EQ(eat->Count(), 0);

    spawner->Spawn(Face::Like);
    Run(0.35f);
    EXPECT_EQ(Bursts().size(), 1u);
    spawner->SetEnabled(false);
    Run(2);
    EXPECT_TRUE(shown.empty()) << "the burst went on after its spawner was disabled";
}

TEST_F(EmojiTest, AFaceMissingFromTheDataShowsWow) {
    EmojiData data = EmojiData::Load();
    EXPECT_EQ(data.emojiData.size(), 9u) << "every face has its own entry";
    const std::string wow = data[Face::Wow].sprite;
    data.emojiData.erase(Face::Cool);
    EXPECT_EQ(data[Face::Cool].sprite, wow);
    data.emojiData.erase(Face::Wow);
    EXPECT_THROW(data[Face::Cool], std::logic_error);
}

}  // namespace
}  // namespace Tavimo::Runtime
