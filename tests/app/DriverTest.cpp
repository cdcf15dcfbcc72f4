#include "app/Driver.h"

#include "Headless.h"
#include "app/Game.h"
#include "app/Inspect.h"

#include <gmock/gmock.h>

namespace Tavimo {
namespace {

using ::testing::Contains;

// A label already shown when `tap-until` begins is not the answer to its tap: home's banner reads the same before the
// clan window is asked for as over it, so the command must tap before it takes the text.
TEST(DriverTest, TapUntilTapsBeforeItTakesATextForTheAnswer) {
    const Options options = Headless();
    Game game{options};
    Driver driver{game, options};
    for (const char* line :
         {"until StandInDialogPopUp", "tap Decline", "until PlayButton", "until NoAdsFullscreenPopup", "tap NoThanks",
          "until PlayButton", "set gameData.level 30"}) {
        driver.Command(line);
    }
    const auto texts = Inspect::Texts();
    ASSERT_THAT(texts, Contains("TEST BANNER"));
    driver.Command("tap-until TabClan TEST BANNER");
    EXPECT_THAT(Inspect::PopUps(), Contains("UIClan"));
    game.Quit();
}

}  // namespace
}  // namespace Tavimo
