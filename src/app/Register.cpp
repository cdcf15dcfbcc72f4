/*
 * Joins the app to its modules in three places: start-up registration, input and drawing.
 * Registration runs once through a fixed list of calls, handing on the settings that some modules
 * need. Input events are translated from the platform's types to the UI's, and drawing runs the
 * world and then the UI. Nothing is kept here between calls; what is registered or set lives in
 * the modules.
 */
#include "app/Register.h"

#include "app/Gallery.h"
#include "board/Play.h"
#include "board/Register.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/UI.h"
#include "engine/world/World.h"
#include "events/balloon/AirBalloonStreak.h"
#include "events/clanbattle/ClanBattle.h"
#include "events/hoard/Hoard.h"
#include "events/quest/StreakQuest.h"
#include "events/racing/RaceEvents.h"
#include "events/tribe/TribeBattle.h"
#include "framework/Framework.h"
#include "framework/sdk/Register.h"
#include "home/Home.h"
#include "home/wheel/Wheel.h"
#include "net/Register.h"
#include "net/content/Register.h"
#include "net/data/Register.h"
#include "net/sdk/Register.h"
#include "providers/advertising/IAdsSdk.h"
#include "providers/signin/ISocialSignIn.h"
#include "rewards/Rewards.h"
#include "rewards/dailytasks/DailyTasks.h"
#include "rewards/freelives/FreeLives.h"
#include "session/Session.h"
#include "session/boosters/Boosters.h"
#include "session/rating/RatingManager.h"
#include "session/tutorial/Tutorials.h"
#include "shop/Shop.h"
#include "shop/ads/Ads.h"
#include "shop/ads/MaxAds.h"
#include "social/chat/Chat.h"
#include "social/clans/Clans.h"
#include "social/friends/Friends.h"
#include "social/leaderboard/Leaderboards.h"
#include "social/users/Users.h"
#include "social/weekly/WeeklyContest.h"
#include "tiles/Register.h"

namespace Tavimo {

// The calls run strictly in the order written: engine modules, then the framework and network
// layers, then the game's features. A new feature needs its own call here. Settings values are
// passed on as they are, so an empty address reaches its module empty and must be handled there.
void RegisterEverything(const Settings& settings) {
    Engine::UI::RegisterUI();
    Engine::World::RegisterWorld();
    Engine::InstallRoutines();
    Engine::InstallTweens();
    Engine::UI::InstallUI();
    Engine::World::InstallWorld();
    Brackwell::Runtime::Register();
    Veltra::VeltraCore::Scripts::Register();
    Net::Register();
    Veltra::Mosswork::UserData::Data::Register();
    Veltra::Net::Register(settings.configHost, settings.eventLogHost);
    Net::Content::Register();
    Runtime::RegisterBoard();
    Runtime::RegisterPlay();
    Runtime::RegisterTiles();
    Runtime::RegisterSession();
    Runtime::RegisterRewards();
    Runtime::RegisterDailyTasks();
    Runtime::RegisterBoosters();
    Runtime::RegisterTutorials();
    Runtime::RegisterHome(settings);
    Runtime::RegisterWheel();
    Runtime::RegisterAds();
    Runtime::RegisterShop();
    Runtime::Clan::RegisterClans();
    Runtime::Clan::RegisterChat();
    HeartSystem::RegisterFreeLives();
    Runtime::Social::RegisterUsers();
    Runtime::Friends::RegisterFriends();
    Runtime::Leaderboard::RegisterLeaderboards();
    Runtime::Leaderboard::WeeklyContest::RegisterWeeklyContest();
    Runtime::Event::TribeBattle::RegisterTribeBattle();
    Runtime::Event::ClanBattle::RegisterClanBattle();
    Runtime::Event::ColorHoard::RegisterHoard();
    Runtime::StreakQuest::RegisterStreakQuest();
    Runtime::RegisterAirBalloonStreak();
    Runtime::RegisterRaceEvents();
    // These setters belong to the classes, not to objects, so the values can be handed over before
    // any instance is at hand.
    Brackwell::Runtime::MaxAds::SetSdkKey(settings.adsSdkKey);
    Providers::DesktopAdsSdk::SetNoFill(settings.noAdAvailable);
    Providers::DesktopSocialSignIn::SetPictureUrl(settings.signInPictureUrl);
    Runtime::RatingManager::SetAddresses(settings.storePageUrl, settings.feedbackFormUrl);
    Gallery::Register();
}

// The event holds one alternative at a time, so at most one branch runs. A kind or key without a
// branch is dropped silently, and the caller is not told.
void DeliverInput(const Platform::InputEvent& event) {
    using Engine::UI::PointerEvent;
    if (const auto* pointer = std::get_if<Platform::PointerEvent>(&event)) {
        // Indexed by the numeric value of the pointer's phase, so the order here must follow that
        // enum's: value 0 becomes Down, 1 Move and 2 Up. A phase added or moved there needs the
        // same change here, or the lookup gives the wrong type or reads past the end.
        static constexpr std::array TYPES = {PointerEvent::Type::Down, PointerEvent::Type::Move,
                                             PointerEvent::Type::Up};
        Engine::UI::Pointer({TYPES[static_cast<size_t>(pointer->phase)], pointer->id, {pointer->x, pointer->y}});
    } else if (const auto* wheel = std::get_if<Platform::WheelEvent>(&event)) {
        // A scroll goes out under the mouse's id with {0, 0} as its position; only the deltas in
        // the last field carry information.
        Engine::UI::Pointer(
            {PointerEvent::Type::Scroll, Platform::PointerEvent::MOUSE_ID, {0, 0}, {wheel->dx, wheel->dy}});
    } else if (const auto* text = std::get_if<Platform::TextEvent>(&event)) {
        Engine::UI::Text(text->text);
    } else if (const auto* composition = std::get_if<Platform::CompositionEvent>(&event)) {
        Engine::UI::Compose(composition->text);
    } else if (const auto* key = std::get_if<Platform::KeyEvent>(&event)) {
        if (key->key == Platform::Key::Backspace) {
            Engine::UI::Key(Engine::UI::EditKey::Backspace);
        } else if (key->key == Platform::Key::Enter) {
            // Back is a cancel only while a text is being edited. At other times it matches no
            // branch and has no effect here.
            Engine::UI::Key(Engine::UI::EditKey::Enter);
        } else if (key->key == Platform::Key::Back && Engine::UI::Editing()) {
            Engine::UI::Key(Engine::UI::EditKey::Cancel);
        }
    } else if (const auto* resize = std::get_if<Platform::ResizeEvent>(&event)) {
        Engine::UI::SetWindowSize({resize->width, resize->height});
    }
}

void DrawEverything(Engine::Render::Renderer& renderer, Engine::Vector2Int size) {
    Engine::World::DrawWorld(renderer, size);
    // Has to come after the world, since the later call paints over the earlier one.
    Engine::UI::Draw(renderer, size);
}

}  // namespace Tavimo
