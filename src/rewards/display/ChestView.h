#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <vector>

/// One chest of a chest row: its button, the tick it gets once opened, and a preview of what it holds. A preview
/// that carries a `PreviewRewardDisplay` fills it with the chest's gifts each time it is shown; it is hidden while the
/// chest is not shown.
class ChestViewElement : public Engine::Component {
public:
    void SetupPreview(bool show);
    bool PreviewShown() const;
    /// What the preview shows from now on.
    void SetGifts(std::vector<std::shared_ptr<IGift>> contents) { gifts = std::move(contents); }
    /// Ticked and no longer tappable, at once or with the tick growing in.
    void SetClaimed(bool claimed, bool animate = false);
    bool Claimed() const;
    /// Bound to its button.
    void Click() { OnClick(); }

    Engine::Notice<> OnClick;

protected:
    void OnDisable() override { SetupPreview(false); }

private:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::Object> preview;
    Engine::Ref<Engine::Transform> completeTick;
    std::vector<std::shared_ptr<IGift>> gifts;

    DESCRIBE(ChestViewElement, (), (button, preview, completeTick, Click))
};

/// A row of chests opened one after another (the daily tasks' star chests). A tap on a chest toggles its preview and
/// closes any other; a tap anywhere else on the row, or on `close`, closes them all. `close` (a clear button behind
/// the previews, bound to `HidePreviews`) is there only while a preview is shown, so that it never takes a tap meant
/// for the screen under it.
class ChestView : public Engine::Component, public Engine::UI::IPointerClick {
public:
    static constexpr float TICK_SECONDS = 0.2f;

    /// Ticks the chests before the day's opened count when `milestone` is not 0.
    void SetupChestView(int milestone);
    /// Chest `milestone` (from 0) is opened now: its tick grows in.
    void OnClaimReward(int milestone);
    /// Every chest closed and tappable again.
    void OnNextDay();
    void ShowReward(int index);
    void HidePreviews();
    /// The preview contents of chest `index`.
    void SetGifts(size_t index, std::vector<std::shared_ptr<IGift>> gifts);
    const std::vector<Engine::Ref<ChestViewElement>>& Elements() const { return chestViewElements; }

    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    void OnCreate() override;

private:
    void ShowClose();

    Engine::Ref<Engine::UI::Button> close;
    std::vector<Engine::Ref<ChestViewElement>> chestViewElements;

    DESCRIBE(ChestView, (), (close, chestViewElements, HidePreviews))
};
