/*
 * Runs the social login against a sign-in service that answers on the spot, and checks what a
 * login changes: the account id, the player's name, the renamed flag, the coins and the connect
 * buttons. The network's consent is not enough; a session with the game's server must be active as
 * well, so tests set both sides. The last test leaves the login aside and follows the avatar
 * picture through saving, cropping and loading.
 */
#include "home/profile/SocialLogin.h"

#include "HomeFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/UserDataManager.h"
#include "platform/Files.h"
#include "providers/signin/ISocialSignIn.h"

#include <filesystem>

namespace Tavimo::Runtime {
namespace {

using Brackwell::Runtime::Service;
using UserDataManager = Veltra::Mosswork::UserData::Data::UserDataManager;

/// A network that logs in at once and answers with one account.
class AgreeingSignIn : public Providers::ISocialSignIn {
public:
    // Calls back before returning, so any delay a test sees comes from the login code and not from
    // this service. Clearing agree turns it into a network that refuses.
    void LogIn(std::function<void(bool)> done) override { done(agree); }
    void RequestAccount(std::function<void(std::string, std::string)> done) override {
        done("", R"({"id": "account-12345", "name": "Sunny Tester",
                     "picture": {"data": {"url": "", "width": 150, "height": 150}}})");
    }
    bool agree = true;
};

// Starts every test from the same known player, so a changed name, flag or coin total can be
// traced to the login.
class SocialLoginTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Configure({{"enableLoginFb", true}});
        Service<Providers::ISocialSignIn>::Set(&signIn);
        // UserDataManager is a single shared instance, and an id left in it by an earlier test
        // would already count as logged in.
        UserDataManager::Instance().clientData.userInfo.fb_id.clear();
        PlayerProfile profile = Database::Profile();
        profile.playerName = "Kestrel";
        Database::SetProfile(profile);
        Database::SetHasRenamed(false);
        Database::SetCoin(100);
    }
    void TearDown() override {
        // The service points at the signIn member, so it is cleared before the fixture goes away.
        // The session flag is static and is reset for the same reason as the id above.
        Service<Providers::ISocialSignIn>::Set(nullptr);
        Net::NetMonobehavior::SetActiveSession(false);
        HomeFixture::TearDown();
    }

    /// Two connect buttons on screen, as on two open screens.
    void TwoButtons() {
        Engine::Object& canvas = Engine::Scene::Create<Engine::UI::RectTransform>("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        // Where the gift is shown.
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
        for (const char* name : {"First", "Second"}) {
            // The list only borrows the buttons; the scene owns them, so the pointers are good as
            // long as the scene stands.
            buttons.push_back(
                &Engine::Scene::Create<Engine::UI::RectTransform>(name, &canvas).AddComponent<UI::SocialLoginButton>());
        }
        Frames(2);
    }

    AgreeingSignIn signIn;
    std::vector<UI::SocialLoginButton*> buttons;
};

TEST_F(SocialLoginTest, WithoutAServerNothingIsBoundNamedOrPaidAndTheLoginFails) {
    TwoButtons();
    Net::NetMonobehavior::SetActiveSession(false);
    int succeeded = 0;
    int failed = 0;
    // The sign-in itself agrees here, so the missing session is the sole reason to fail. Name,
    // renamed flag and coins must all be untouched, which rules out a login that applies its
    // effects first and asks the server later.
    UI::SocialLoginManager::OnLoginButtonSelect([&] { ++succeeded; }, [&] { ++failed; });
    Frames(5);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(UI::SocialLoginManager::IsLoggedIn());
    EXPECT_EQ(Database::Profile().playerName, "Kestrel");
    EXPECT_FALSE(Database::HasRenamed());
    EXPECT_EQ(Database::Coin(), 100);
    // The button must be usable again after the failure, so the player can try once more.
    EXPECT_TRUE(buttons[0]->Interactable());
}

TEST_F(SocialLoginTest, ACompletedLoginTakesTheAccountAndPaysOnceHoweverManyButtonsHearIt) {
    TwoButtons();
    Net::NetMonobehavior::SetActiveSession(true);
    int succeeded = 0;
    // Both buttons hear of the login, though it was started by neither of them. If each paid the
    // gift, the coins would be 100 + 500 + 500 = 1100 instead of 600. The empty failure callback
    // also shows that a caller may leave one out.
    UI::SocialLoginManager::OnLoginButtonSelect([&] { ++succeeded; }, {});
    Frames(5);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(UI::SocialLoginManager::IsLoggedIn());
    EXPECT_EQ(Database::Profile().playerName, "Sunny Tester");
    EXPECT_TRUE(Database::HasRenamed());
    // The gift string's 500 coins, once.
    EXPECT_EQ(Database::Coin(), 600);
    EXPECT_FALSE(buttons[0]->Interactable());
    EXPECT_FALSE(buttons[1]->Interactable());
}

TEST_F(SocialLoginTest, ARefusedLoginFailsAndTheSwitchOffRefusesAtOnce) {
    Net::NetMonobehavior::SetActiveSession(true);
    signIn.agree = false;
    int failed = 0;
    UI::SocialLoginManager::OnLoginButtonSelect({}, [&] { ++failed; });
    Frames(5);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(UI::SocialLoginManager::IsLoggedIn());

    Configure({{"enableLoginFb", false}});
    // The network agrees again, so the switch alone can cause this refusal. The count is checked
    // before any frame runs, because with the switch off the answer must come within the call.
    signIn.agree = true;
    UI::SocialLoginManager::OnLoginButtonSelect({}, [&] { ++failed; });
    EXPECT_EQ(failed, 2);
    Frames(5);
    EXPECT_FALSE(UI::SocialLoginManager::IsLoggedIn());
}

TEST_F(SocialLoginTest, AnAccountIdOfFourCharactersIsNoAccount) {
    // The ids stand on both sides of the limit: four characters are still no account, five are.
    for (const auto& [id, linked] :
         std::vector<std::pair<std::string, bool>>{{"", false}, {"1234", false}, {"12345", true}}) {
        UserDataManager::Instance().clientData.userInfo.fb_id = id;
        EXPECT_EQ(UI::SocialLoginManager::IsLoggedIn(), linked) << id;
    }
}

TEST_F(SocialLoginTest, ThePictureIsKeptInsideTheDataFolderAndComesBackAsItsLowerLeftSquare) {
    const std::filesystem::path path = UI::SocialLoginManager::AvatarPath();
    EXPECT_EQ(path.parent_path(), Platform::Files::DataFolder());
    EXPECT_EQ(path.filename(), "avatar.png");
    // Removing a file that is not there is no error, so this works on a first run too. With no
    // file, loading must give null and not an empty sprite.
    std::filesystem::remove(path);
    EXPECT_EQ(UI::SocialLoginManager::LoadAvatar(), nullptr);

    // Red where the lower left square lies, blue elsewhere: a wide picture and a tall one.
    for (const Engine::Vector2Int& size : {Engine::Vector2Int{200, 150}, Engine::Vector2Int{150, 200}}) {
        Engine::Render::Image picture(size, Engine::Color::Hex(0x3E8BFF));
        // Rows count from the top, so the lower square starts at size.y - 150: row 0 for the wide
        // picture, which loses its 50 right columns, and row 50 for the tall one, which loses its
        // top 50 rows.
        for (int y = size.y - 150; y < size.y; ++y) {
            for (int x = 0; x < 150; ++x) {
                picture.SetPixel(x, y, Engine::Color::Hex(0xF5515F));
            }
        }
        UI::SocialLoginManager::SaveAvatar(picture);
        ASSERT_TRUE(std::filesystem::exists(path));
        const auto loaded = UI::SocialLoginManager::LoadAvatarPicture();
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->Size(), (Engine::Vector2Int{150, 150}));
        // The four corners suffice to catch a crop that is shifted by even one pixel, since it
        // would bring in blue. The red channel tells them apart: 0xF5 is about 0.96, 0x3E about
        // 0.24.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{149, 0}, std::pair{0, 149}, std::pair{149, 149}}) {
            EXPECT_GT(loaded->Pixel(x, y).r, 0.9f) << size.x << "x" << size.y << " at " << x << "," << y;
        }
        EXPECT_NE(UI::SocialLoginManager::LoadAvatar(), nullptr);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Tavimo::Runtime
