/*
 * Runs the tribe selection in the lobby and sends the player's join request. Enabling the board
 * builds one long sequence that lights the logos in turn up to the tribe given to `Setup`, then
 * fades the title over to the result. The items build the tweens; the board places them on its
 * time line and kills them when it is disabled. Joining runs beside the animation and shares only
 * the tribe id with it, so `Setup` has to come before the board is enabled.
 */
#include "events/tribe/lobby/TribeSelectBoard.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "events/tribe/lobby/TribeLobby.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "platform/Log.h"
#include "session/helpers/Toast.h"

#include <fmt/format.h>

#include <array>

namespace Tavimo::Runtime::Event::TribeBattle {

namespace {

constexpr std::array<const char*, TribeSelectBoard::TRIBES> NAMES{"SUN", "TIDE", "EMBER", "GROVE", "STORM"};
constexpr float FADE_SECONDS = 1;

void Block() {
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Block();
    }
}

void Unlock() {
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Unlock();
    }
}

}  // namespace

std::string TribeLogoManifest::Sprite(int tribeId) {
    return fmt::format("tribe-logo-{}", tribeId);
}

std::string TribeLogoManifest::SpriteSelecting(int tribeId) {
    return fmt::format("tribe-logo-{}-lit", tribeId);
}

// Ids count from 1 and the array from 0: id 3 reads `NAMES[2]`, "EMBER". The range check keeps ids
// such as 0 or 6 from indexing outside the array.
std::string TribeLogoManifest::Name(int tribeId) {
    return tribeId >= 1 && tribeId <= TribeSelectBoard::TRIBES ? NAMES[tribeId - 1] : "";
}

// The sprite changes in a callback, when the sequence gets here, and not when the tween is built.
// `Spin` builds all its steps up front, so a direct `SetSprite` would run through the logos at
// once.
Engine::Tween TribeItem::Show(const std::string& sprite) {
    Engine::Sequence show;
    show.AppendCallback([image = itemImage, sprite] {
        if (image) {
            image->SetSprite(sprite);
        }
    });
    return show;
}

Engine::Tween TribeItem::DoSelect() {
    Engine::Sequence select;
    select.Append(Show(TribeLogoManifest::SpriteSelecting(tribeId)));
    select.Join(Engine::Tweens::Scale(GetTransform(), 1.15f, SELECT_SECONDS));
    return select;
}

Engine::Tween TribeItem::DoUnSelect() {
    Engine::Sequence select;
    select.Append(Show(TribeLogoManifest::Sprite(tribeId)));
    select.Join(Engine::Tweens::Scale(GetTransform(), 1, SELECT_SECONDS));
    return select;
}

Engine::Tween TribeItem::DoAfterSelect() {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    Engine::Sequence move;
    if (!rect) {
        return move;
    }
    // Read while `Spin` is still building the sequence, before the move plays, so this is the
    // resting place that `SetDefault` goes back to.
    anchorPos = rect->AnchoredPosition();
    move.Append(Engine::Tweens::To(rect->AnchoredPositionProperty(), Engine::Vector2{0, 0}, MOVE_SECONDS));
    move.Join(Engine::Tweens::Scale(GetTransform(), 1.4f, MOVE_SECONDS));
    return move;
}

// Undoes what a spin leaves on an item: the lit sprite, the faded alpha, the scale and the place.
// An item that was never the chosen one has no `anchorPos` and stays where it is.
void TribeItem::SetDefault() {
    if (itemImage) {
        itemImage->SetSprite(TribeLogoManifest::Sprite(tribeId));
        Engine::Color color = itemImage->GetColor();
        color.a = 1;
        itemImage->SetColor(color);
    }
    GetTransform().SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform()); rect && anchorPos) {
        rect->SetAnchoredPosition(*anchorPos);
    }
}

// Spreads the steps evenly up to `LAST_STEP_SECONDS`. Of 17 steps the first comes at about 0.49 s
// and the last at 2.56 s, some 0.13 s apart. `steps` must not be zero; `Spin` passes at least 16.
float TribeSelectBoard::StepTime(int i, int steps) {
    return FIRST_STEP_SECONDS + (LAST_STEP_SECONDS - FIRST_STEP_SECONDS) * static_cast<float>(i) / steps;
}

void TribeSelectBoard::OnCreate() {
    if (joinButton) {
        OnTap(*this, *joinButton, [this] { Join(); });
    }
}

void TribeSelectBoard::OnEnable() {
    if (quitButton) {
        quitButton->SetActive(false);
    }
    if (tribeName) {
        tribeName->SetText("");
    }
    joining = false;
    Spin();
}

void TribeSelectBoard::OnDisable() {
    // Both sequences stop before the items are reset; a tween still running would write over the
    // restored scale, colour or place.
    spin.Kill();
    titleFade.Kill();
    for (const auto& item : tribeItems) {
        if (item) {
            item->SetDefault();
        }
    }
}

void TribeSelectBoard::Spin() {
    Platform::Log::Info("Tribe: {}", tribeID);
    spin = Engine::Sequence();
    // Past this check the indices 0 to 4 used below exist in `tribeItems`, though single entries
    // may still be empty. A board without a valid tribe keeps an empty sequence.
    if (tribeID < 1 || tribeID > TRIBES || static_cast<int>(tribeItems.size()) < TRIBES) {
        return;
    }
    // Three full rounds and then on to the tribe. For tribe 2 that is 17 steps, and step 17 lights
    // index 16 % 5 = 1, the second logo.
    const int steps = tribeID + 3 * TRIBES;
    int previous = -1;
    for (int i = 1; i <= steps; ++i) {
        const int current = (i - 1) % TRIBES;
        const float at = StepTime(i, steps);
        if (tribeItems[current]) {
            spin.Insert(at, tribeItems[current]->DoSelect());
        }
        // The last logo goes dark at the same moment the next lights up. The first step has no
        // predecessor, and the final one is never followed by a `DoUnSelect`, so the chosen logo
        // stays lit.
        if (previous >= 0 && tribeItems[previous]) {
            spin.Insert(at, tribeItems[previous]->DoUnSelect());
        }
        previous = current;
    }
    spin.AppendInterval(0.1f);
    spin.AppendCallback([this] { ShowTitle(); });
    TribeItem* chosen = tribeItems[tribeID - 1].Get();
    for (const auto& item : tribeItems) {
        if (item && item.Get() != chosen && item->ItemImage()) {
            spin.Join(Engine::Tweens::Fade(item->ItemImage()->ColorProperty(), 0, FADE_SECONDS));
        }
    }
    if (chosen) {
        spin.Append(chosen->DoAfterSelect());
    }
    spin.SetLink(*this);
}

void TribeSelectBoard::ShowTitle() {
    if (!title) {
        return;
    }
    // A sequence of its own, started from a callback inside `spin`; this is why `OnDisable` has to
    // kill it separately.
    titleFade = Engine::Sequence();
    titleFade.Append(Engine::Tweens::Fade(title->ColorProperty(), 0, FADE_SECONDS));
    // The text is swapped between the two fades, while the title is fully transparent, so the
    // change itself isn't seen.
    titleFade.AppendCallback([this] {
        title->SetText(SELECTED_TRIBE_MESSAGE);
        if (tribeName) {
            tribeName->SetText(TribeLogoManifest::Name(tribeID));
        }
    });
    titleFade.Append(Engine::Tweens::Fade(title->ColorProperty(), 1, FADE_SECONDS));
    titleFade.SetLink(*this);
}

void TribeSelectBoard::Join() {
    if (tribeID == 0) {
        Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage("Select one tribe!");
        return;
    }
    // One request at a time. Each request that passes here takes one input block, and either reply
    // gives it back.
    if (joining) {
        return;
    }
    joining = true;
    Block();
    auto& service = Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl();
    service.JoinTribe(tribeID,
                      Service::Reply<>(*this,
                                       [this] {
                                           joining = false;
                                           Unlock();
                                           // The list is emptied before the replies are called, so
                                           // a reply that registers a new one adds it to a fresh
                                           // list and doesn't disturb this loop.
                                           const auto joined = std::exchange(OnTribeJoined, {});
                                           for (const auto& reply : joined) {
                                               reply();
                                           }
                                       }),
                      Service::Reply<>(*this, [this] {
                          // `OnTribeJoined` is left as it is after a failure, so those waiting are
                          // still called when a later attempt succeeds.
                          joining = false;
                          Unlock();
                          // The player may leave the lobby after a failure, or press join again.
                          if (quitButton) {
                              quitButton->SetActive(true);
                          }
                          Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage("The tribe could not be joined.");
                      }));
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
