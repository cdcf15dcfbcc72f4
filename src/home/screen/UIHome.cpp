#include "home/screen/UIHome.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "session/loading/Loading.h"

namespace Tavimo::Runtime {

void UILevel::OnClick() {
    // Lives come with their own feature; until then every player may play.
    if (Loading* loading = Loading::Instance()) {
        loading->LoadScene(LEVEL_SCENE, LoadLevel());
    }
}

Engine::Routine UILevel::LoadLevel() {
    co_await Engine::Until([] { return LevelManager::Instance() != nullptr; });
    co_await Engine::Seconds(LOAD_HOLD_SECONDS);
    if (LevelManager* manager = LevelManager::Instance()) {
        manager->LoadLevel(Database::Level());
    }
}

std::string UILevelDisplay::Format(int level) {
    std::string digits = std::to_string(level < 0 ? -level : level);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return level < 0 ? "-" + digits : digits;
}

void UILevelDisplay::UpdateLevel() {
    if (levelNumber) {
        levelNumber->SetText("LEVEL " + Format(Database::Level()));
    }
}

void UICoinDisplay::OnEnable() {
    if (coinText) {
        coinText->SetText(UILevelDisplay::Format(Database::Coin()));
    }
}

void UIManager::OnStart() {
    if (UIHome* home = Brackwell::Runtime::PopUp::GetDefault<UIHome>(false)) {
        Brackwell::Runtime::PopUp::Show(home->GetGameObject());
    }
}

}  // namespace Tavimo::Runtime
