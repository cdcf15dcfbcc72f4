/*
 * Draws the hoard bar on the home screen and animates the progress made since it was last shown.
 * Setup draws the old stage and score and keeps the data; the notice that UIPack has shown
 * everything then starts PlayEffect, which takes that data and builds one long sequence from the
 * adding effect, the bar fills and the reward celebrations. Colours, requirements and rewards come
 * from the stage ladder, hex sprites from a manifest file. Sequence callbacks run long after the
 * call that built them, so they hold a Ref and test it before touching the component.
 */
#include "events/hoard/ColorHoardHomeBar.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/hoard/ColorHoardHomeManager.h"
#include "events/hoard/ColorHoardPopUp.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "framework/widgets/SimpleSlider.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/gifts/GiftSpriteManifest.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/ui/UIPack.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

namespace Tavimo::Runtime::Event::ColorHoard {

using Presenter::RewardEffector::EffectHelper;

const ColorHoardHexIconManifest* ColorHoardHexIconManifest::Default() {
    // Read once, on the first call. A file that is not found gives null, and that result is kept
    // for the rest of the process.
    static const std::unique_ptr<ColorHoardHexIconManifest> manifest =
        []() -> std::unique_ptr<ColorHoardHexIconManifest> {
        const auto file = Engine::Assets::Find(Path, Engine::Assets::Kind::Data);
        if (!file) {
            return nullptr;
        }
        Engine::Json::Reader reader;
        reader.source = file->string();
        reader.rejectUnknown = true;
        return std::make_unique<ColorHoardHexIconManifest>(
            Engine::Json::FromText<ColorHoardHexIconManifest>(Engine::Assets::ReadText(*file), reader));
    }();
    return manifest.get();
}

std::string ColorHoardHexIconManifest::Get(HexColor color) const {
    if (iconMap.empty()) {
        return {};
    }
    const auto found =
        std::find_if(iconMap.begin(), iconMap.end(), [color](const Entry& entry) { return entry.color == color; });
    // A colour without an entry borrows the first one's sprite. The empty string comes back only
    // for an empty map, and SetColor takes it as a sign to hide the icon.
    return found == iconMap.end() ? iconMap.front().sprite : found->sprite;
}

void ColorHoardHomeHexIcon::SetColor(HexColor color) {
    const ColorHoardHexIconManifest* manifest = ColorHoardHexIconManifest::Default();
    const std::string sprite = manifest ? manifest->Get(color) : std::string();
    if (icon) {
        icon->GetObject().SetActive(!sprite.empty());
        if (!sprite.empty()) {
            icon->SetSprite(sprite);
        }
    }
}

Engine::Color ColorHoardHomeBarBorder::HalfSaturated(Engine::Color colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    // Black and greys have no saturation to halve and go back unchanged.
    if (high <= 0 || high == low) {
        return colour;
    }
    // Half the saturation at the same hue and brightness moves each channel halfway towards the brightest one.
    const auto half = [high](float channel) { return high - (high - channel) * 0.5f; };
    return {half(colour.r), half(colour.g), half(colour.b), colour.a};
}

void ColorHoardHomeBarBorder::SetColor(HexColor color) {
    const auto found = std::find_if(borderColorMap.begin(), borderColorMap.end(),
                                    [color](const Entry& entry) { return entry.color == color; });
    // A colour missing from the map gets a white rim and a white face.
    Engine::Color rim = Engine::Color::Hex(0xFFFFFF);
    Engine::Color face = rim;
    if (found != borderColorMap.end()) {
        rim = found->colour;
        // Halving the saturation never raises the brightest channel, so a dark rim would get a
        // face just as dark; BLACK therefore takes a face colour of its own.
        face = color == HexColor::BLACK ? lightBlack : HalfSaturated(rim);
    }
    if (borderImage) {
        borderImage->SetColor(rim);
    }
    if (faceImage) {
        faceImage->SetColor(face);
    }
}

std::string ColorHoardRewardPresenter::TextOf(const IGift& gift) {
    // Timed hearts are worth a duration, so they show a time instead of a count.
    if (const auto* hearts = dynamic_cast<const Reward::InfHeartGift*>(&gift)) {
        return hearts->ToTimeText("h", "m");
    }
    return "x" + gift.ToText();
}

Engine::Transform* ColorHoardRewardPresenter::Content() const {
    return giftContent ? giftContent.Get() : nullptr;
}

void ColorHoardRewardPresenter::Setup(const std::shared_ptr<IGift>& gift) {
    if (!gift) {
        return;
    }
    if (giftIcon) {
        const auto* manifest = GiftSpriteManifest::Default();
        // Taking typeid of a reference to a polymorphic gift gives its concrete type, which is the
        // key of the sprite manifest. Without an entry the icon keeps its present sprite.
        const IGift& shown = *gift;
        if (const auto* entry = manifest ? manifest->Get(std::type_index(typeid(shown))) : nullptr) {
            giftIcon->SetSprite(entry->sprite);
        }
    }
    if (giftValue) {
        giftValue->SetText(TextOf(*gift));
    }
}

int ColorHoardAddingEffect::PiecesAdded(const ColorHoardDataSignal& data) {
    // The difference may start out negative; each stage passed on the way adds its requirement
    // back. From stage 1 at 40 to stage 3 at 10, with requirements of 50 and 60, it is -30 + 50 +
    // 60 = 80.
    int pieces = data.currentScore - data.lastScore;
    for (int index = data.lastStage; index < data.currentStage; ++index) {
        const ColorHoardStageData* stage = ColorHoardStageManifest::Default().Get(index);
        if (!stage) {
            return 0;
        }
        pieces += stage->requirement;
    }
    return pieces;
}

void ColorHoardAddingEffect::SetUpVisual(HexColor color, const ColorHoardDataSignal& data) {
    if (hexIcon) {
        hexIcon->SetColor(color);
        // DoEffect flies the icon to its destination, so it has to be brought back and hidden
        // before the next flight.
        hexIcon->GetTransform().SetLocalPosition({0, 0, 0});
        hexIcon->GetObject().SetActive(false);
    }
    if (amountText) {
        amountText->SetText("+" + std::to_string(PiecesAdded(data)));
    }
}

Engine::Sequence ColorHoardAddingEffect::DoEffect() {
    Engine::Sequence sequence;
    if (!hexIcon) {
        return sequence;
    }
    Engine::Transform& icon = hexIcon->GetTransform();
    const Engine::Ref<ColorHoardAddingEffect> self(this);
    // The starting scale is set when the sequence reaches this step, so the icon stays hidden and
    // untouched through any delay placed before it.
    sequence.AppendCallback([self] {
        if (self && self->hexIcon) {
            Engine::Transform& shown = self->hexIcon->GetTransform();
            shown.SetLocalScale({0.5f, 0.5f, 1});
            self->hexIcon->GetObject().SetActive(true);
            EffectHelper::BlinkImpactEffect(shown, 2);
            self->addAudio.Play();
        }
    });
    sequence.Append(Engine::Tweens::Scale(icon, 2, 0.3f).SetEase(Engine::Ease::OutBounce));
    sequence.AppendInterval(0.25f);
    sequence.Append(Engine::Tweens::Scale(icon, 0.5f, 0.3f).SetEase(Engine::Ease::Linear));
    if (hexIconDestination) {
        // Flies while the icon shrinks. The target position is read when the sequence is built,
        // not when the flight begins.
        sequence.Join(Engine::Tweens::Move(icon, hexIconDestination->Position(), 0.3f).SetEase(Engine::Ease::InQuad));
    }
    sequence.AppendCallback([self] {
        if (!self) {
            return;
        }
        if (self->hexIcon) {
            self->hexIcon->GetObject().SetActive(false);
        }
        if (self->hexIconDestination) {
            EffectHelper::BlinkImpactEffect(*self->hexIconDestination, 1);
        }
    });
    return sequence;
}

bool ColorHoardHomeBar::HasProgress(const ColorHoardDataSignal& data) {
    // The stage decides first and the score only breaks a tie: a new stage with a lower score is
    // progress, a lower stage with a higher score is not.
    return data.currentStage > data.lastStage ||
           (data.currentStage == data.lastStage && data.currentScore > data.lastScore);
}

void ColorHoardHomeBar::OnCreate() {
    UIPack::onCompleteShowAll.Subscribe(*this, [this] { PlayEffect(); });
}

// Call this before the UIPack notice arrives, since PlayEffect does nothing without data. The bar
// is drawn at lastStage and lastScore, the point from which the climb starts, while the popup is
// given the whole data.
void ColorHoardHomeBar::Setup(const ColorHoardDataSignal& given, std::function<void()> onComplete) {
    data = given;
    onCompleteEffectAction = std::move(onComplete);
    if (timer) {
        timer->SetupTargetTime(std::make_shared<ColorHoardTargetTime>());
    }
    if (const ColorHoardStageData* stage = ColorHoardStageManifest::Default().Get(given.lastStage)) {
        SetupVisual(*stage, given.lastScore);
        if (addingEffect) {
            addingEffect->SetUpVisual(stage->color, given);
        }
    }
    popup = Brackwell::Runtime::PopUp::GetDefault<ColorHoardPopUp>();
    if (popup) {
        popup->Setup(given);
    }
}

void ColorHoardHomeBar::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (!popup) {
        popup = Brackwell::Runtime::PopUp::GetDefault<ColorHoardPopUp>();
    }
    if (popup) {
        // PlayEffect empties the data, so after it the popup opens with what it was last given.
        if (data) {
            popup->Setup(*data);
        }
        Brackwell::Runtime::DoShow(*popup);
    }
}

void ColorHoardHomeBar::SetupVisual(const ColorHoardStageData& stage, int score) {
    if (hexIcon) {
        hexIcon->SetColor(stage.color);
    }
    if (frameBorder) {
        frameBorder->SetColor(stage.color);
    }
    ShowFill(score, stage.requirement);
    if (rewardPresenter) {
        rewardPresenter->Setup(stage.reward);
    }
}

void ColorHoardHomeBar::ShowFill(int value, int requirement) {
    if (progressSlider) {
        progressSlider->SetMinValue(0);
        progressSlider->SetMaxValue(1);
        // The slider runs from 0 to 1, so 30 of 40 stands at 0.75. A requirement of 0 shows an
        // empty bar instead of dividing by it.
        progressSlider->SetValue(requirement > 0 ? static_cast<float>(value) / static_cast<float>(requirement) : 0);
    }
    if (progressText) {
        progressText->SetText(std::to_string(value) + "/" + std::to_string(requirement));
    }
}

Engine::Sequence ColorHoardHomeBar::DoFillBar(int from, int to, int requirement) {
    Engine::Sequence sequence;
    const Engine::Ref<ColorHoardHomeBar> self(this);
    sequence.AppendCallback([self, from, requirement] {
        if (self) {
            self->ShowFill(from, requirement);
        }
    });
    // The tweened number is shared by the lambdas because they outlive this call.
    auto value = std::make_shared<float>(static_cast<float>(from));
    const float seconds =
        requirement > 0 ? static_cast<float>(to - from) * FillSecondsPerStage / static_cast<float>(requirement) : 0;
    sequence.Append(Engine::Tweens::To([value] { return *value; }, [value](float now) { *value = now; },
                                       static_cast<float>(to), seconds)
                        .SetEase(Engine::Ease::Linear)
                        .OnUpdate([self, value, requirement] {
                            if (self) {
                                self->ShowFill(static_cast<int>(*value), requirement);
                            }
                        }));
    // The update above cuts off fractions, so 29.9 reads as 29; this last step shows the exact end
    // value.
    sequence.AppendCallback([self, to, requirement] {
        if (self) {
            self->ShowFill(to, requirement);
        }
    });
    return sequence;
}

Engine::Sequence ColorHoardHomeBar::DoFillStage(const ColorHoardStageData& stage, int from, int to,
                                                bool isUpdateStage) {
    Engine::Sequence sequence;
    if (isUpdateStage) {
        // The swap is a sequence of its own so that the fill can be joined to the whole of it, not
        // just to its last tween.
        Engine::Sequence change;
        Engine::Transform* content = rewardPresenter ? rewardPresenter->Content() : nullptr;
        if (content) {
            change.Append(Engine::Tweens::Scale(*content, 0.1f, 0.3f).SetEase(Engine::Ease::InQuad));
        }
        if (hexIcon) {
            change.Join(Engine::Tweens::Scale(hexIcon->GetTransform(), 0.1f, 0.3f).SetEase(Engine::Ease::InQuad));
        }
        const Engine::Ref<ColorHoardHomeBar> self(this);
        // Only the address is kept until the callback runs, so the stage must outlive the
        // sequence. PlayEffect passes entries of the ladder itself.
        const ColorHoardStageData* next = &stage;
        // The colours and the reward change while the icons are at their smallest, between
        // shrinking and growing back.
        change.AppendCallback([self, next] {
            if (self) {
                if (self->hexIcon) {
                    self->hexIcon->SetColor(next->color);
                }
                if (self->frameBorder) {
                    self->frameBorder->SetColor(next->color);
                }
                if (self->rewardPresenter) {
                    self->rewardPresenter->Setup(next->reward);
                }
            }
        });
        if (content) {
            change.Append(Engine::Tweens::Scale(*content, 1, 0.3f).SetEase(Engine::Ease::OutBack));
        }
        if (hexIcon) {
            change.Join(Engine::Tweens::Scale(hexIcon->GetTransform(), 1, 0.3f).SetEase(Engine::Ease::OutBack));
        }
        sequence.Append(change);
        sequence.Join(DoFillBar(from, to, stage.requirement));
    } else {
        sequence.Append(DoFillBar(from, to, stage.requirement));
    }
    return sequence;
}

Engine::Sequence ColorHoardHomeBar::BlinkReward() {
    Engine::Sequence sequence;
    const Engine::Ref<ColorHoardHomeBar> self(this);
    sequence.AppendCallback([self] {
        if (self && self->rewardPresenter) {
            EffectHelper::BlinkImpactEffect(self->rewardPresenter->GetTransform(), 1.2f);
            self->completeAudio.Play();
        }
    });
    sequence.AppendInterval(0.15f);
    sequence.AppendCallback([self] {
        if (self && self->rewardPresenter) {
            EffectHelper::BlinkImpactEffect(self->rewardPresenter->GetTransform(), 1.3f);
        }
    });
    return sequence;
}

Engine::Sequence ColorHoardHomeBar::Celebrate(bool full) {
    Engine::Sequence sequence;
    sequence.Append(BlinkReward());
    // The content grows to 1.16 and returns to 1 only when full. Otherwise a stage change follows,
    // which shrinks it to 0.1 from wherever it is and brings it back to 1.
    if (Engine::Transform* content = rewardPresenter ? rewardPresenter->Content() : nullptr) {
        sequence.Append(Engine::Tweens::Scale(*content, 1.16f, 0.3f).SetEase(Engine::Ease::OutQuad));
        if (full) {
            sequence.Append(Engine::Tweens::Scale(*content, 1, 0.2f).SetEase(Engine::Ease::InQuad));
        }
    }
    return sequence;
}

void ColorHoardHomeBar::PlayEffect() {
    // Each data plays once: a later notice of the same visit finds nothing to play.
    if (!data) {
        return;
    }
    const ColorHoardDataSignal shown = *std::exchange(data, std::nullopt);
    if (!HasProgress(shown)) {
        return;
    }
    const ColorHoardStageManifest& ladder = ColorHoardStageManifest::Default();
    const ColorHoardStageData* start = ladder.Get(shown.lastStage);
    const ColorHoardStageData* end = ladder.Get(shown.currentStage);
    // Checked before input is blocked, because only the sequence built below unlocks it again.
    if (!start || !end) {
        return;
    }
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Block();
    }
    Engine::Sequence climb;
    climb.AppendInterval(1);
    if (addingEffect) {
        climb.Append(addingEffect->DoEffect());
    }
    // Both pointers come from the same ladder, so equal ones mean that the climb stays within one
    // stage.
    if (start == end) {
        climb.Append(DoFillStage(*start, shown.lastScore, shown.currentScore, false));
        if (shown.currentScore >= start->requirement) {
            climb.Append(Celebrate(true));
        }
    } else {
        // A climb from stage 1 to stage 3 fills 1 to its end, celebrates, fills 2 from 0 to its
        // end, celebrates again, then fills 3 from 0 to the current score.
        climb.Append(DoFillStage(*start, shown.lastScore, start->requirement, false));
        for (int index = shown.lastStage + 1; index < shown.currentStage; ++index) {
            if (const ColorHoardStageData* between = ladder.Get(index)) {
                climb.Append(Celebrate(false));
                climb.Append(DoFillStage(*between, 0, between->requirement, true));
            }
        }
        climb.Append(Celebrate(false));
        climb.Append(DoFillStage(*end, 0, shown.currentScore, true));
        if (shown.currentScore >= end->requirement) {
            climb.Append(Celebrate(true));
        }
    }
    const Engine::Ref<ColorHoardHomeBar> self(this);
    climb.AppendCallback([self] {
        if (self && self->onCompleteEffectAction) {
            // The action is taken out before it is called, so it runs once and may itself set a
            // new one through Setup.
            std::exchange(self->onCompleteEffectAction, nullptr)();
        }
    });
    // Input comes back however the climb ends, also when home is left during it.
    climb.OnKill([] {
        if (auto* blocker = UI::BlockUI::Instance()) {
            blocker->Unlock();
        }
    });
    // Ties the climb to this component, so that leaving home ends it and the unlock above still
    // runs.
    climb.SetLink(*this);
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
