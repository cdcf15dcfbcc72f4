/*
 * Leads a player to the rank tab by laying a tappable copy of it on top. The navigation bar's
 * component decides once per start whether the hand is due, builds it from a template and gives it
 * the real tab. From then on each frame places the copy over that tab, and hides it while a higher
 * popup is open. A tap is passed on to the real tab before the hand destroys itself.
 */
#include "social/leaderboard/LeaderboardTutorial.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/HUD.h"
#include "home/navigator/NavigatorBarElement.h"
#include "net/data/Database.h"
#include "session/tutorial/TutorialCanvas.h"

namespace Tavimo::Runtime::Leaderboard {

namespace {

// Depth first, an object before its children; null when the tree holds no such button.
RankNavigatorBarElement* FindRankButton(Engine::Object& object) {
    if (auto* found = object.GetComponent<RankNavigatorBarElement>()) {
        return found;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* found = FindRankButton(object.Child(i))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void CheckEnableLeaderboard::OnStart() {
    StartRoutine(Check());
}

Engine::Routine CheckEnableLeaderboard::Check() {
    co_await Engine::NextFrame();
    RankNavigatorBarElement* rank = FindRankButton(GetObject());
    // The window sets this flag when it opens, a tap on the hand does not, so the hand returns at
    // the next start if the window was never reached.
    if (!rank || !rank->IsUnlock() || Database::TutorialData().isCompleteLeaderboardTutorial) {
        co_return;
    }
    Engine::Object& made = Engine::Templates::Instantiate(leaderboardTutorial);
    if (auto* tutorial = made.GetComponent<LeaderboardTutorial>()) {
        tutorial->StartTutorial(*rank);
    }
}

void LeaderboardTutorial::StartTutorial(RankNavigatorBarElement& leaderboardButton) {
    rankButton = &leaderboardButton;
    if (clickHand) {
        clickHand->SetActive(true);
    }
    Place();
}

void LeaderboardTutorial::OnUpdate() {
    // With the tab's popup on layer 10 and another on 20, the copy is switched off once; the next
    // frame finds it inactive and leaves it so. An equal layer does not cover.
    const bool covered = rankButton && Brackwell::Runtime::HUD::TopLayer() > TabLayer();
    if (leaderboardButtonCopy && leaderboardButtonCopy->GetObject().ActiveSelf() == covered) {
        leaderboardButtonCopy->GetObject().SetActive(!covered);
        if (clickHand) {
            clickHand->SetActive(!covered);
        }
    }
    Place();
}

// Needs `rankButton` set, which `OnUpdate` tests first. A negative layer sends the search on to
// the parent.
int LeaderboardTutorial::TabLayer() const {
    for (const Engine::Object* at = &rankButton->GetObject(); at; at = at->Parent()) {
        if (const int layer = Brackwell::Runtime::HUD::Layer(at); layer >= 0) {
            return layer;
        }
    }
    return Brackwell::Runtime::HUD::StartLayer();
}

void LeaderboardTutorial::Place() {
    auto* rect = rankButton ? dynamic_cast<Engine::UI::RectTransform*>(&rankButton->GetTransform()) : nullptr;
    if (!rect || !tutorialCanvas || !leaderboardButtonCopy) {
        return;
    }
    // Exactly over the tab, whatever the bar's layout made of its anchors, and again as the bar moves or resizes.
    tutorialCanvas->SetUpRect(*rect, *leaderboardButtonCopy);
    leaderboardButtonCopy->SetLocalScale(rect->LocalScale());
    if (clickHand) {
        if (auto* hand = dynamic_cast<Engine::UI::RectTransform*>(&clickHand->GetTransform())) {
            // Read after `SetUpRect` has moved the copy. With shared anchors the offset is a plain
            // sum: a copy at y 40 puts the hand at 110.
            hand->SetAnchors(leaderboardButtonCopy->AnchorMin(), leaderboardButtonCopy->AnchorMax());
            hand->SetAnchoredPosition(leaderboardButtonCopy->AnchoredPosition() + Engine::Vector2(0, HAND_ABOVE));
        }
    }
}

void LeaderboardTutorial::OnClickButton() {
    if (clickHand) {
        clickHand->SetActive(false);
    }
    if (rankButton) {
        rankButton->CheckOnClick();
    }
    Engine::Scene::Destroy(GetObject());
}

}  // namespace Tavimo::Runtime::Leaderboard
