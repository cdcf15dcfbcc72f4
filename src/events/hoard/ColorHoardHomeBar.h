#pragma once

#include "board/data/HexColor.h"
#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/EventSystem.h"
#include "events/hoard/ColorHoardMessages.h"
#include "events/hoard/ColorHoardStageManifest.h"
#include "rewards/gifts/IGift.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::Event::ColorHoard {

class ColorHoardPopUp;

/// The hex pictures of the piece colours, from the data asset "ColorHoardHexIconManifest".
class ColorHoardHexIconManifest {
public:
    static constexpr const char* Path = "EventColorHoard/ColorHoardHexIconManifest";

    struct Entry {
        HexColor color = HexColor::NONE;
        std::string sprite;

        DESCRIBE(Entry, (), (color, sprite))
    };

    /// Loaded once; null when the asset is missing.
    static const ColorHoardHexIconManifest* Default();

    /// The colour's picture, else the table's first; empty for an empty table.
    std::string Get(HexColor color) const;

    std::vector<Entry> iconMap;

    DESCRIBE(ColorHoardHexIconManifest, (), (iconMap))
};

/// The hex of a colour, as the bar, the popup and the retry dialog show the event colour.
class ColorHoardHomeHexIcon : public Engine::Component {
public:
    void SetColor(HexColor color);

private:
    Engine::Ref<Engine::UI::Image> icon;

    DESCRIBE(ColorHoardHomeHexIcon, (), (icon))
};

/// The bar's frame in the event colour: a darker rim and a lighter face of the same hue, white for a colour without
/// an entry. Black's face is `lightBlack`.
class ColorHoardHomeBarBorder : public Engine::Component {
public:
    struct Entry {
        HexColor color = HexColor::NONE;
        Engine::Color colour;

        DESCRIBE(Entry, (), (color, colour))
    };

    void SetColor(HexColor color);
    /// The same hue and brightness at half the saturation.
    static Engine::Color HalfSaturated(Engine::Color colour);

private:
    std::vector<Entry> borderColorMap;
    Engine::Color lightBlack = Engine::Color::Hex(0x8A8EA8);
    Engine::Ref<Engine::UI::Image> borderImage;
    Engine::Ref<Engine::UI::Image> faceImage;

    DESCRIBE(ColorHoardHomeBarBorder, (), (borderColorMap, lightBlack, borderImage, faceImage))
};

/// A stage's reward: its picture, and "x" and its amount (the time for infinite lives).
class ColorHoardRewardPresenter : public Engine::Component {
public:
    void Setup(const std::shared_ptr<IGift>& gift);
    Engine::Transform* Content() const;
    static std::string TextOf(const IGift& gift);

private:
    Engine::Ref<Engine::Transform> giftContent;
    Engine::Ref<Engine::UI::Image> giftIcon;
    Engine::Ref<Engine::UI::Label> giftValue;

    DESCRIBE(ColorHoardRewardPresenter, (), (giftContent, giftIcon, giftValue))
};

/// "+N": the pieces collected since the last payout, flying into the bar's hex.
class ColorHoardAddingEffect : public Engine::Component {
public:
    /// The pieces collected from the last pair to the current one; 0 when a stage between is not in the ladder.
    static int PiecesAdded(const ColorHoardDataSignal& data);

    void SetUpVisual(HexColor color, const ColorHoardDataSignal& data);
    Engine::Sequence DoEffect();

private:
    Engine::Ref<ColorHoardHomeHexIcon> hexIcon;
    Engine::Ref<Engine::UI::Label> amountText;
    Engine::Ref<Engine::Transform> hexIconDestination;
    Engine::Audio addAudio;

    DESCRIBE(ColorHoardAddingEffect, (), (hexIcon, amountText, hexIconDestination, addAudio))
};

/// The hoard's bar on the home screen: the stage of the last payout, the countdown to the event's end, and, once the
/// home screen's popups have all been shown, the climb to the current progress, after which it runs the payout. The
/// climb plays once for the data it was given; a tap opens the ladder popup.
class ColorHoardHomeBar : public Engine::Component, public Engine::UI::IPointerClick {
public:
    static constexpr float FillSecondsPerStage = 0.7f;

    void Setup(const ColorHoardDataSignal& data, std::function<void()> onComplete);
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    /// Whether the climb would play: the current pair is ahead of the last one.
    static bool HasProgress(const ColorHoardDataSignal& data);

protected:
    void OnCreate() override;

private:
    void PlayEffect();
    void SetupVisual(const ColorHoardStageData& stage, int score);
    void ShowFill(int value, int requirement);
    Engine::Sequence DoFillBar(int from, int to, int requirement);
    Engine::Sequence DoFillStage(const ColorHoardStageData& stage, int from, int to, bool isUpdateStage);
    Engine::Sequence BlinkReward();
    Engine::Sequence Celebrate(bool full);

    Engine::Ref<ColorHoardHomeBarBorder> frameBorder;
    Engine::Ref<ColorHoardHomeHexIcon> hexIcon;
    Engine::Ref<UI::SimpleSlider> progressSlider;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<ColorHoardRewardPresenter> rewardPresenter;
    Engine::Ref<::TimeUtility::MonoCountdown> timer;
    Engine::Audio completeAudio;
    Engine::Ref<ColorHoardAddingEffect> addingEffect;

    std::optional<ColorHoardDataSignal> data;
    std::function<void()> onCompleteEffectAction;
    Engine::Ref<ColorHoardPopUp> popup;

    DESCRIBE(ColorHoardHomeBar, (),
             (frameBorder, hexIcon, progressSlider, progressText, rewardPresenter, timer, completeAudio, addingEffect))
};

/// Holds the bar's place in the home screen's layout; shown and hidden with the bar.
class ColorHoardHomeBarPlaceholder : public Engine::Component {
    DESCRIBE(ColorHoardHomeBarPlaceholder, (), ())
};

}  // namespace Tavimo::Runtime::Event::ColorHoard
