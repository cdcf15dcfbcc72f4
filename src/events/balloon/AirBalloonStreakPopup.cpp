/*
 * Shows the balloon's track as a scrolling list and plays the progress made since it was last
 * open. On enable the popup blocks input, builds the rows, scrolls to the shown milestone, and
 * then Progress completes milestones one by one and Wins adds the single wins left over. Each step
 * is stored as it is played, so a popup closed halfway goes on from there next time. Rows enter a
 * static list in SetupData and leave it when disabled, which is how the popup finds the row for a
 * milestone. The home button shares the same record for its dot and countdown.
 */
#include "events/balloon/AirBalloonStreakPopup.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "events/balloon/AirBalloonStreak.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "framework/widgets/SimpleSlider.h"
#include "home/sequence/GetPopup.h"
#include "net/data/Database.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/gifts/GiftSpriteManifest.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/ads/AdNotify.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tavimo::Runtime {
namespace {

using Brackwell::Runtime::PopUp;
using UI::AirBalloonStreak::SO::StreakSO;

constexpr float SWAY_DEGREES = 3;
constexpr float SWAY_SECONDS = 0.75f;
constexpr float BALLOON_MOVE_SECONDS = 0.5f;
constexpr float STEP_SECONDS = 0.3f;
constexpr float BAR_SECONDS = 0.5f;
constexpr float COLUMN_FILL_SECONDS = 0.5f;
constexpr float NEXT_SCROLL_SECONDS = 0.4f;
constexpr float PARALLAX_RATIO = 0.46f;

void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// The first gift that shows: its picture and amount stand for the whole reward on the row.
const IGift* FirstGift(const GiftPackage& package) {
    for (const auto& gift : package.giftPackage) {
        if (gift) {
            return gift.get();
        }
    }
    return nullptr;
}

std::string GiftSprite(const IGift& gift) {
    const Event::GiftSpriteManifest* manifest = Event::GiftSpriteManifest::Default();
    // The lookup goes by the gift's actual class, not by IGift. Without a manifest or an entry for
    // that class the plain "gift" sprite is used.
    const auto* entry = manifest ? manifest->Get(typeid(gift)) : nullptr;
    return entry ? entry->sprite : "gift";
}

}  // namespace

void Parallax::MoveBackground(float x, float y) {
    if (background) {
        background->SetAnchoredPosition({x, y});
    }
}

float Parallax::BackgroundHeight() const {
    return background ? background->Size().y : 0;
}

void AirBalloon::OnFly() {
    Engine::Transform* target = airBalloonTransform ? airBalloonTransform.Get() : &GetTransform();
    // Stopping an earlier sway and straightening the balloon keeps two sways from fighting, and
    // keeps a restart from beginning at a tilt.
    Engine::Tweens::Kill(*target);
    target->SetLocalEulerAngles({0, 0, 0});
    Engine::Sequence sway;
    // The swing slows towards its outer points and gathers speed on the way back, as a pendulum
    // does.
    sway.Append(Engine::Tweens::LocalRotate(*target, Engine::Vector3(0, 0, SWAY_DEGREES), SWAY_SECONDS)
                    .SetEase(Engine::Ease::OutSine));
    sway.Append(
        Engine::Tweens::LocalRotate(*target, Engine::Vector3(0, 0, 0), SWAY_SECONDS).SetEase(Engine::Ease::InSine));
    sway.Append(Engine::Tweens::LocalRotate(*target, Engine::Vector3(0, 0, -SWAY_DEGREES), SWAY_SECONDS)
                    .SetEase(Engine::Ease::OutSine));
    sway.Append(
        Engine::Tweens::LocalRotate(*target, Engine::Vector3(0, 0, 0), SWAY_SECONDS).SetEase(Engine::Ease::InSine));
    // The target is what lets Kill find the sway later. If airBalloonTransform is unset, the
    // target is this object's own transform, which MoveBalloonY uses as well, so a Kill there
    // stops both.
    sway.SetLoops(-1).SetTarget(*target);
}

void AirBalloon::OnDisable() {
    Engine::Transform* target = airBalloonTransform ? airBalloonTransform.Get() : &GetTransform();
    Engine::Tweens::Kill(*target);
    // The kill can stop the sway at any angle, so the rotation is put back by hand.
    target->SetLocalEulerAngles({0, 0, 0});
}

// Picks the picture by the wins a milestone needs, not by its position. A need of 5 gives the flag
// at the track's end and a chest elsewhere, and an unlisted number gives an empty name.
std::string InfoFrameChest::ChestSprite(int streakNum, bool isEnd) {
    switch (streakNum) {
    case 2:
        return "chest-win3";
    case 3:
        return "chest-win5";
    case 4:
        return "chest-win7";
    case 5:
        return isEnd ? "champion-flag-small" : "chest-win10";
    default:
        return {};
    }
}

void InfoFrameChest::SetChestIcon(int streakNum, bool isEnd) {
    const std::string sprite = ChestSprite(streakNum, isEnd);
    // An empty name leaves the current picture and its visibility as they are.
    if (!sprite.empty() && chestIcon) {
        chestIcon->SetSprite(sprite);
        chestIcon->GetObject().SetActive(true);
    }
}

std::string RewardPreviewElement::Text(const IGift& gift) {
    // Endless hearts are measured in time, so an amount of "30" reads "30 MIN", where another gift
    // with "3" reads "x3".
    if (dynamic_cast<const Reward::InfHeartGift*>(&gift)) {
        return gift.ToText() + " MIN";
    }
    return "x" + gift.ToText();
}

void RewardPreviewElement::SetupData(const IGift& gift) {
    if (prizeIcon) {
        prizeIcon->SetSprite(GiftSprite(gift));
    }
    if (prizeText) {
        prizeText->SetText(Text(gift));
    }
}

Engine::Vector2 RewardPreview::SizeFor(size_t count) {
    // No gift and one gift share the small bubble; from two gifts on, the height grows by one row
    // per gift plus the padding.
    if (count < 2) {
        return {WIDTH, SMALL_HEIGHT};
    }
    return {WIDTH, ROW_HEIGHT * static_cast<float>(count) + PADDING};
}

void RewardPreview::OnEnable() {
    // This reference is shared by all bubbles, whichever row they belong to, so opening one on a
    // row also closes one left open on another.
    static Engine::Ref<RewardPreview> open;
    // At most one bubble is open: a newly opened one closes the other.
    if (open && open.Get() != this) {
        open->HideReward();
    }
    open = Engine::Ref<RewardPreview>(this);
}

// Fills the bubble with one line per gift, making further lines from the first one when there are
// too few. With 3 gifts and 1 line, two copies are made and kept for later use.
void RewardPreview::DisplayReward(const GiftPackage& package) {
    std::vector<const IGift*> gifts;
    // Empty slots are dropped first, so the size, the number of lines and their order count real
    // gifts alone.
    for (const auto& gift : package.giftPackage) {
        if (gift) {
            gifts.push_back(gift.get());
        }
    }
    if (previewRectTransform) {
        previewRectTransform->SetSizeDelta(SizeFor(gifts.size()));
    }
    // The first line is the template for the copies, so without it there is nothing to fill.
    if (rewardPreviewElements.empty() || !rewardPreviewElements[0]) {
        return;
    }
    while (rewardPreviewElements.size() < gifts.size()) {
        Engine::Transform* parent = rewardPreviewElements[0]->GetTransform().Parent();
        Engine::Object& copy =
            Engine::Templates::Clone(rewardPreviewElements[0]->GetObject(), parent ? &parent->GetObject() : nullptr);
        rewardPreviewElements.emplace_back(copy.GetComponent<RewardPreviewElement>());
    }
    for (size_t i = 0; i < rewardPreviewElements.size(); ++i) {
        if (!rewardPreviewElements[i]) {
            continue;
        }
        // Lines left over from a longer reward are hidden, not removed.
        const bool shown = i < gifts.size();
        rewardPreviewElements[i]->GetObject().SetActive(shown);
        if (shown) {
            rewardPreviewElements[i]->SetupData(*gifts[i]);
        }
    }
}

void RewardPreview::HideReward() {
    // The lines are switched off along with the bubble, and DisplayReward switches on those it
    // needs next time.
    for (const auto& element : rewardPreviewElements) {
        if (element) {
            element->GetObject().SetActive(false);
        }
    }
    GetObject().SetActive(false);
}

// Returns null when no active row shows the milestone, so callers either wait for the row or do
// without it. The pointer should not be kept across a wait, as the row can leave the list
// meanwhile.
StreakElement* StreakElement::Find(int id) {
    for (const auto& element : streakElements) {
        if (element && element->idElement == id) {
            return element.Get();
        }
    }
    return nullptr;
}

float StreakElement::Height() const {
    const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&GetTransform());
    return rect ? rect->Size().y : 0;
}

void StreakElement::SetColumns(float value) {
    // The raw value is kept next to the clamped share because the tweens read it back as their
    // starting point.
    columnValue = value;
    // Two wins of 4 fill half the column. A maximum of 0 gives an empty column instead of a
    // division by zero.
    const float share = maxValue > 0 ? std::clamp(value / static_cast<float>(maxValue), 0.0f, 1.0f) : 0;
    for (const auto& column : {normalCollumn, adsCollumn}) {
        if (column) {
            column->SetFillAmount(share);
        }
    }
}

// Binds the row to a milestone and draws it from the shown pair of the record, not the counted
// one. With milestone 3 shown, rows 0 to 2 are complete, row 3 holds the shown wins and later rows
// are empty, which leaves the new progress for the popup to play.
void StreakElement::SetupData(int id, int max, const GiftPackage& normal, const GiftPackage& ads) {
    normalGift = normal;
    adsGift = ads;
    idElement = id;
    maxValue = max;
    const PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    if (id < data.normalMilestone) {
        SetColumns(static_cast<float>(max));
        SetShown(previewRewardButtonLeft, false);
        isComplete = true;
    } else {
        SetColumns(id == data.normalMilestone ? static_cast<float>(data.currentStreakValue) : 0);
        isComplete = false;
        SetShown(previewRewardButtonLeft, true);
    }
    hasWatchedAds =
        static_cast<size_t>(id) < data.adsMilestone.size() && data.adsMilestone[static_cast<size_t>(id)] == 1;
    SetupDisplay();
    const auto show = [](const Engine::Ref<Engine::UI::Image>& icon, const Engine::Ref<Engine::UI::Label>& amount,
                         const GiftPackage& package) {
        // The row shows the first gift alone; the preview bubble lists them all. Without a gift
        // the amount is cleared, so no text from an earlier binding remains.
        const IGift* gift = FirstGift(package);
        if (icon && gift) {
            icon->SetSprite(GiftSprite(*gift));
        }
        if (amount) {
            amount->SetText(gift ? RewardPreviewElement::Text(*gift) : "");
        }
    };
    show(normalIcon, normalAmount, normalGift);
    show(adsIcon, adsAmount, adsGift);
    // The row's id was set above, so a row already listed is found under its new id and not added
    // twice. References to rows that are gone are dropped before a new one goes in.
    if (!Find(id)) {
        std::erase_if(streakElements, [this](const auto& one) { return !one || one.Get() == this; });
        streakElements.emplace_back(this);
    }
}

void StreakElement::SetupDisplay() {
    SetShown(normalCheck, isComplete);
    SetShown(adsCheck, hasWatchedAds);
    SetShown(previewRewardButtonRight, !hasWatchedAds);
    // The ad reward is offered once the milestone is complete and until it has been taken, while
    // its preview stays open to the player from the start.
    SetShown(watchAdsButton, isComplete && !hasWatchedAds);
}

void StreakElement::UpdateStreak(int value, float duration) {
    // The tween starts from the value now on the column and ends at the new one. Setting the row
    // as target lets OnDisable finish it early.
    Engine::Tweens::To([this] { return columnValue; }, [this](float v) { SetColumns(v); }, static_cast<float>(value),
                       duration)
        .SetTarget(GetTransform());
}

// Fills the columns from where they stand, then pays the normal gift and turns the row to its
// completed look. The sequence runs by itself, so the caller may drop the result.
Engine::Sequence StreakElement::CompleteStreak() {
    Engine::Sequence sequence;
    sequence.Append(Engine::Tweens::To([this] { return columnValue; }, [this](float v) { SetColumns(v); },
                                       static_cast<float>(maxValue), COLUMN_FILL_SECONDS));
    sequence.AppendCallback([this] {
        isComplete = true;
        // The gift is claimed here, after the fill, and not when the milestone is stored, so this
        // callback must run for the player to be paid.
        normalGift.Claim(AD_WHERE);
        SetShown(previewRewardButtonLeft, false);
        if (rewardPreviewLeft) {
            rewardPreviewLeft->HideReward();
        }
        SetupDisplay();
        Reward::RewardDisplayUtility::Show(normalGift);
    });
    sequence.SetTarget(GetTransform());
    return sequence;
}

void StreakElement::OnWatchAds() {
    if (!isComplete || hasWatchedAds) {
        return;
    }
    // The ad may end long after the tap, when the row is gone or shows another milestone. The id
    // and the reward are therefore copied now, and the row itself is held as a reference that is
    // checked before use.
    Engine::Ref<StreakElement> self(this);
    const int id = idElement;
    const GiftPackage reward = adsGift;
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        AD_WHERE, Database::Level(),
        [self, id, reward] {
            // The ad's reward is paid once: stored with the claim, whatever is on screen by then.
            const PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
            // The stored mark is asked, not the row's own flag, because the row may have been
            // bound anew during the ad.
            if (static_cast<size_t>(id) < data.adsMilestone.size() && data.adsMilestone[static_cast<size_t>(id)] == 1) {
                return;
            }
            AirBalloonStreak::SetAdsTaken(id);
            reward.Claim(AD_WHERE);
            Reward::RewardDisplayUtility::Show(reward);
            // The reward is already paid at this point; this part just refreshes the row if it
            // still shows the same milestone.
            if (self && self->idElement == id) {
                self->hasWatchedAds = true;
                self->SetupDisplay();
                if (self->rewardPreviewRight) {
                    self->rewardPreviewRight->HideReward();
                }
                self->isShowPreviewRight = false;
            }
        },
        [] { AdNotify::Notify(); });
}

void StreakElement::TogglePreview(bool left) {
    // The references pick the tapped side and the opposite one, so one body serves both. With the
    // left bubble open, a tap on the right clears and hides the left, then opens the right; a
    // second tap on the right closes it.
    bool& mine = left ? isShowPreviewLeft : isShowPreviewRight;
    bool& other = left ? isShowPreviewRight : isShowPreviewLeft;
    const Engine::Ref<RewardPreview>& preview = left ? rewardPreviewLeft : rewardPreviewRight;
    const Engine::Ref<RewardPreview>& otherPreview = left ? rewardPreviewRight : rewardPreviewLeft;
    other = false;
    if (otherPreview) {
        otherPreview->HideReward();
    }
    mine = !mine;
    if (!preview) {
        return;
    }
    if (mine) {
        // Activating the bubble comes first: its OnEnable closes a bubble open on another row
        // before this one is filled.
        preview->GetObject().SetActive(true);
        preview->DisplayReward(left ? normalGift : adsGift);
    } else {
        preview->HideReward();
    }
}

void StreakElement::OnPreviewLeft() {
    TogglePreview(true);
}

void StreakElement::OnPreviewRight() {
    TogglePreview(false);
}

void StreakElement::OnDisable() {
    // From here on Find no longer returns this row, even though the object may be enabled and
    // bound again later.
    std::erase_if(streakElements, [this](const auto& one) { return !one || one.Get() == this; });
    for (const auto& preview : {rewardPreviewLeft, rewardPreviewRight}) {
        if (preview) {
            preview->HideReward();
        }
    }
    isShowPreviewLeft = isShowPreviewRight = false;
    // The tweens are completed, not killed, because CompleteStreak claims the gift at its end. The
    // popup has stored the milestone as done by then, so a kill in the middle would lose the gift.
    Engine::Tweens::Complete(GetTransform());
}

// Chooses the row's template by the wins needed. The first milestone with 2 wins gets "Start" and
// the last one with 5 gets "End"; with 15 milestones that is index 14. Other numbers give an empty
// name.
std::string StreakCellData::KindOf(int index, int count, int streakNum) {
    switch (streakNum) {
    case 2:
        return index == 0 ? "Start" : "Three";
    case 3:
        return "Five";
    case 4:
        return "Seven";
    case 5:
        return index == count - 1 ? "End" : "Twelve";
    default:
        return {};
    }
}

void StreakCellData::Setup(StreakElement* view) {
    // The spacer rows carry the id -1 and have nothing to bind.
    if (view && idElement >= 0) {
        view->SetupData(idElement, maxValue, normalReward, adsReward);
    }
}

const std::vector<AirBalloonStreakData>& AirBalloonStreakPopup::Data() const {
    return StreakSO::ListData();
}

void AirBalloonStreakPopup::OnCreate() {
    if (airBalloon) {
        // This resting place is the zero point for the balloon's moves, and OnDisable puts the
        // balloon back there, so it is read once before anything moves it.
        const Engine::Vector3 position = airBalloon->GetTransform().LocalPosition();
        airBalloonOriginalPos = {position.x, position.y};
    }
    if (countdown) {
        countdown->SetupTargetTime(std::make_shared<AirBalloonStreakStrategy>());
        countdown->RegistryExpireTime(*this, [this] { OnClose(); });
    }
}

void AirBalloonStreakPopup::OnTutorial() {
    if (Brackwell::Runtime::IPopUp* tutorial = Brackwell::Runtime::PopUpKinds::Get(tutorialPath, false)) {
        Brackwell::Runtime::DoShow(*tutorial);
    }
}

void AirBalloonStreakPopup::OnClose() {
    // The countdown can end while the popup is already hidden, and then there is nothing to close.
    if (GetObject().ActiveSelf()) {
        PopUp::Hide(GetObject());
    }
}

void AirBalloonStreakPopup::OnEnable() {
    settled = false;
    // Input stays blocked until Progress has finished, so the player cannot scroll the list while
    // rows and balloon are being animated.
    SetShown(blockInput, true);
    StartRoutine(Open());
}

Engine::Routine AirBalloonStreakPopup::Open() {
    // The rows' templates are taken up by their list as the list wakes, after this popup's own enable.
    co_await Engine::NextFrame();
    BuildList();
    // The display needs the rows, since it scrolls the list and starts Progress, which looks rows
    // up.
    SetUpDisplay();
    if (listView) {
        if (Engine::UI::ScrollView* scroll = listView->GetComponent<Engine::UI::ScrollView>()) {
            // From now on scrolling moves the background. The balloon joins in once Progress has
            // set canFollow.
            scrolled = scroll->ValueChanged.Subscribe(*this, [this](Engine::Vector2 at) { OnScroll(at); });
        }
    }
}

void AirBalloonStreakPopup::OnDisable() {
    canFollow = false;
    if (airBalloon) {
        // Running moves are stopped before the position is restored, or they would carry the
        // balloon off again.
        Engine::Tweens::Kill(airBalloon->GetTransform());
        airBalloon->GetTransform().SetLocalPosition({airBalloonOriginalPos.x, airBalloonOriginalPos.y, 0});
    }
    scrolled.Unsubscribe();
    // The home screen's chain of popups goes on however this one closed.
    UI::GetPopup::canShowNextPopup = true;
}

int AirBalloonStreakPopup::RowOf(int id) const {
    // Rows run down the screen: the spacer above the top, the last milestone first, the first one last, and the
    // spacer under the start.
    const int count = static_cast<int>(Data().size());
    // With 15 milestones, id 14 is row 1 and id 0 is row 15. A finished track has id 15, which the
    // clamp turns into the top milestone. The table needs at least one entry.
    return 1 + (count - 1 - std::clamp(id, 0, count - 1));
}

// Fills the list from the top down with a spacer, the milestones from last to first, and another
// spacer. RowOf relies on this order, so the two must change together.
void AirBalloonStreakPopup::BuildList() {
    if (!listView) {
        return;
    }
    const std::vector<AirBalloonStreakData>& table = Data();
    const int count = static_cast<int>(table.size());
    // The list is switched off while its data is replaced and switched on again before Initialize
    // lays it out.
    listView->GetObject().SetActive(false);
    listView->data.clear();
    listView->data.push_back(std::make_shared<StreakCellData>("Sky", -1, 0, GiftPackage{}, GiftPackage{}));
    for (int i = count - 1; i >= 0; --i) {
        const AirBalloonStreakData& milestone = table[static_cast<size_t>(i)];
        listView->data.push_back(std::make_shared<StreakCellData>(StreakCellData::KindOf(i, count, milestone.streakNum),
                                                                  i, milestone.streakNum, milestone.normalReward,
                                                                  milestone.adsReward));
    }
    listView->data.push_back(std::make_shared<StreakCellData>("Empty", -1, 0, GiftPackage{}, GiftPackage{}));
    listView->GetObject().SetActive(true);
    listView->Initialize();
}

// Sets the bar at once, for the state the popup opens with; SetupProgressBar is the animated
// counterpart.
void AirBalloonStreakPopup::InitializeProgressBar(int value, int maxValue) {
    barValue = static_cast<float>(value);
    if (progressBar) {
        progressBar->SetMaxValue(static_cast<float>(maxValue));
        progressBar->SetValue(barValue);
    }
    if (progressText) {
        progressText->SetText(fmt::format("{0}/{1}", value, maxValue));
    }
}

void AirBalloonStreakPopup::SetupProgressBar(int value, int maxValue) {
    if (progressBar) {
        progressBar->SetMaxValue(static_cast<float>(maxValue));
        // A full value marks a completed milestone, so the bar starts again from empty: 3 of 3
        // runs from 0 to 3, while 1 of 3 slides on from where it is.
        if (value == maxValue) {
            barValue = 0;
            progressBar->SetValue(0);
        }
        // The bar is held by reference and checked on each update, since it may be gone before the
        // tween ends.
        Engine::Ref<UI::SimpleSlider> bar = progressBar;
        Engine::Tweens::To([this] { return barValue; },
                           [this, bar](float v) {
                               barValue = v;
                               if (bar) {
                                   bar->SetValue(v);
                               }
                           },
                           static_cast<float>(value), BAR_SECONDS)
            .SetTarget(*progressBar);
    }
    if (progressText) {
        // The text shows the final count at once, ahead of the moving bar.
        progressText->SetText(fmt::format("{0}/{1}", value, maxValue));
    }
}

void AirBalloonStreakPopup::ScrollToMilestone(int id, float duration, std::function<void()> done) {
    // Without a list nothing scrolls, and `done` is not called either.
    if (listView) {
        listView->JumpTo(RowOf(id), Brackwell::Runtime::Lists::Align::End, duration, Engine::Ease::OutQuad,
                         std::move(done));
    }
}

// Sets the popup to the progress already shown last time, then scrolls up to that milestone and
// starts Progress. It fills currentId and scrollTime, which Progress reads, so the routine has to
// start last.
void AirBalloonStreakPopup::SetUpDisplay() {
    const PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    const std::vector<AirBalloonStreakData>& table = Data();
    currentId = data.normalMilestone;
    int chest = currentId;
    // On a finished track currentId is one past the table, so the bar is shown full and the chest
    // comes from the last milestone.
    if (currentId >= static_cast<int>(table.size())) {
        InitializeProgressBar(AirBalloonStreak::MAX_STREAK, AirBalloonStreak::MAX_STREAK);
        chest = static_cast<int>(table.size()) - 1;
    } else {
        InitializeProgressBar(data.currentStreakValue, table[static_cast<size_t>(currentId)].streakNum);
    }
    if (infoFrameChest) {
        // Index 13 is the last but one of 15 milestones, so the end look starts with the final one
        // and stays when the track is finished.
        infoFrameChest->SetChestIcon(table[static_cast<size_t>(chest)].streakNum, currentId > 13);
    }
    // The scroll starts at the foot of the list, so higher milestones get more time: id 4 takes 1
    // second, id 12 takes 2.
    scrollTime = currentId < 3 ? 0.5f : currentId < 6 ? 1.0f : currentId < 10 ? 1.5f : 2.0f;
    if (listView) {
        listView->SetPosition(listView->ScrollableSize());
    }
    ScrollToMilestone(std::min(currentId, static_cast<int>(table.size()) - 1), scrollTime);
    if (airBalloon) {
        airBalloon->OnFly();
    }
    StartRoutine(Progress());
}

Engine::Tween AirBalloonStreakPopup::MoveBalloonY(float y, float duration) {
    // The balloon must exist, which the callers check. With the transform as target, closing the
    // popup can stop the move.
    return Engine::Tweens::LocalMoveY(airBalloon->GetTransform(), y, duration).SetTarget(airBalloon->GetTransform());
}

// Starts all effects of one completed milestone together and returns without waiting; Progress
// does the waiting. The row must be present, since without it no gift is claimed although the
// milestone is stored as shown.
Engine::Routine AirBalloonStreakPopup::CompleteMilestone(int id) {
    const std::vector<AirBalloonStreakData>& table = Data();
    StreakElement* cell = StreakElement::Find(id);
    const int streakNum = table[static_cast<size_t>(id)].streakNum;
    if (infoFrameChest) {
        infoFrameChest->SetChestIcon(streakNum, id > 13);
    }
    // The balloon climbs by one row, or by its own finishing distance above the last milestone,
    // where no further row follows.
    const float rise = id == static_cast<int>(table.size()) - 1 ? FINISH_RISE : cell ? cell->Height() : 0;
    if (cell) {
        cell->CompleteStreak();
    }
    if (airBalloon) {
        MoveBalloonY(airBalloon->GetTransform().LocalPosition().y + rise, BALLOON_MOVE_SECONDS);
    }
    SetupProgressBar(streakNum, streakNum);
    // Storing the next milestone right away means a popup closed during the animation does not pay
    // this one again.
    AirBalloonStreak::SetPlayerMilestoneData(id + 1);
    co_return;
}

// Plays the gap between shown and counted progress. With milestone 3 shown and 5 counted, it
// completes 3 and 4, moves the bar to milestone 5 and leaves the single wins to Wins. On a track
// finished earlier it just lifts the balloon to the end.
Engine::Routine AirBalloonStreakPopup::Progress() {
    if (airBalloon) {
        airBalloon->GetObject().SetAsLastSibling();
    }
    Engine::Ref<GiftPackageDisplay> reward(PopUp::Get<GiftPackageDisplay>(rewardDisplayPath, false));
    // This copy fixes where the loop begins and ends, although the record changes with each step;
    // currentId follows the step being played.
    const PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    const std::vector<AirBalloonStreakData>& table = Data();
    const int last = static_cast<int>(table.size()) - 1;
    // Waits for the scroll begun in SetUpDisplay, so the row is in view before it is animated.
    co_await Engine::Seconds(scrollTime);
    bool finished = false;
    if (currentId > last) {
        if (airBalloon) {
            co_await MoveBalloonY(airBalloonOriginalPos.y + FINISH_RISE, BALLOON_MOVE_SECONDS);
        }
        finished = true;
    } else if (data.normalMilestone < data.reachedMilestone) {
        for (int step = data.normalMilestone; step < data.reachedMilestone && !finished; ++step) {
            // The row may still be on its way into the list, and CompleteMilestone pays the gift
            // through it.
            co_await Engine::Until([this] { return StreakElement::Find(currentId) != nullptr; });
            co_await CompleteMilestone(currentId);
            // One second outlasts the half-second fill, so the claim has run and its reward
            // display has had time to open before the wait below looks for it.
            co_await Engine::Seconds(1);
            const int completed = currentId;
            ++currentId;
            if (completed == last) {
                AirBalloonStreak::SetPlayerMilestoneData(data.reachedMilestone);
                finished = true;
                break;
            }
            // The track moves on once the player has closed the reward. A display that does not
            // exist counts as closed.
            co_await Engine::Until([reward] { return !reward || !reward->GetObject().ActiveSelf(); });
            ScrollToMilestone(currentId, NEXT_SCROLL_SECONDS);
            if (airBalloon) {
                MoveBalloonY(airBalloonOriginalPos.y, BALLOON_MOVE_SECONDS);
            }
            co_await Engine::Seconds(BALLOON_MOVE_SECONDS);
        }
        if (!finished) {
            AirBalloonStreak::SetPlayerMilestoneData(data.reachedMilestone);
            // The last milestone was not among the completed ones, so the next one has a table
            // entry. The bar slides from full back to 0 with the new maximum.
            SetupProgressBar(0, table[static_cast<size_t>(data.reachedMilestone)].streakNum);
        }
    }
    if (!finished) {
        // The milestone is read afresh because the steps above have moved it.
        co_await Engine::Until([] { return StreakElement::Find(AirBalloonStreak::Data().normalMilestone) != nullptr; });
        co_await Wins();
        co_await Engine::Seconds(0.5f);
    }
    canFollow = true;
    SetShown(blockInput, false);
    if (airBalloon && listView) {
        // The offset is measured once the balloon has come to rest, and there is no wait between
        // setting canFollow and this line, so OnScroll does not use an old offset.
        balloonOffset = airBalloon->GetTransform().LocalPosition() - listView->Content().LocalPosition();
    }
    settled = true;
}

// Plays the single wins within the current milestone, upwards after wins and downwards after a
// lost streak. With 1 shown and 3 counted it steps to 2 and 3; with 2 shown and 0 counted it steps
// to 1 and 0.
Engine::Routine AirBalloonStreakPopup::Wins() {
    const PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    const std::vector<AirBalloonStreakData>& table = Data();
    if (data.normalMilestone >= static_cast<int>(table.size())) {
        co_return;
    }
    const int max = table[static_cast<size_t>(data.normalMilestone)].streakNum;
    const float stepTime = data.currentStreakValue < 5 ? 0.4f : data.currentStreakValue < 9 ? 0.6f : 0.8f;
    StreakElement* cell = StreakElement::Find(data.normalMilestone);
    const float stack = cell ? cell->OneStackSize() : 0;
    if (airBalloon) {
        // First lifts the balloon to the wins already shown, at one stack height per win, so the
        // steps below start from the right place.
        MoveBalloonY(airBalloonOriginalPos.y + stack * static_cast<float>(data.currentStreakValue), stepTime);
    }
    co_await Engine::Seconds(stepTime);
    const int difference = data.reachedStreakValue - data.currentStreakValue;
    const int direction = difference > 0 ? 1 : -1;
    int value = data.currentStreakValue;
    // When shown and counted wins agree, the loop does not run and the direction has no effect.
    for (int i = 0; i < std::abs(difference); ++i) {
        value += direction;
        // The row is looked up again on each step, since it may have left the list during the
        // wait.
        if (StreakElement* shown = StreakElement::Find(data.normalMilestone)) {
            shown->UpdateStreak(value, STEP_SECONDS);
        }
        if (airBalloon) {
            // The target is relative to the present height, so the wait below has to last as long
            // as the move; a shorter one would start the next step too low.
            MoveBalloonY(airBalloon->GetTransform().LocalPosition().y + stack * static_cast<float>(direction),
                         STEP_SECONDS);
        }
        co_await Engine::Seconds(STEP_SECONDS);
        // Each win is stored after it has been shown, so closing the popup here leaves the
        // remaining ones for the next opening.
        AirBalloonStreak::SetPlayerStreakData(value);
        SetupProgressBar(value, max);
    }
}

void AirBalloonStreakPopup::OnScroll(Engine::Vector2 normalized) {
    if (canFollow && airBalloon && listView) {
        // The balloon keeps its distance to the list's content and so appears fixed to its row.
        airBalloon->GetTransform().SetLocalPosition(listView->Content().LocalPosition() + balloonOffset);
    }
    if (parallax) {
        // The background moves less than the list to suggest depth: at a height of 1000 and a
        // scroll value of 0.5 it sits at -230.
        parallax->MoveBackground(0, -PARALLAX_RATIO * parallax->BackgroundHeight() * normalized.y);
    }
}

void AirBalloonStreakButton::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    if (Available()) {
        // Either callback may be empty, in which case that outcome is silent.
        if (onAvailable) {
            onAvailable();
        }
    } else if (onUnavailable) {
        onUnavailable();
    }
}

bool AirBalloonStreakButton::Available() const {
    // True just while the event runs; the rest after it counts as unavailable.
    return AirBalloonStreak::ExpireTime() > Platform::Clock::UtcNow();
}

void AirBalloonStreakButton::ShowDot() {
    SetShown(notification, AirBalloonStreak::HasUnseenProgress());
}

void AirBalloonStreakButton::OnEnable() {
    ShowDot();
    changed = Database::OnChanged.Subscribe(*this, [this](Database::Group group) {
        // The dot follows the record while the button is visible, and changes to unrelated groups
        // are ignored.
        if (Database::Touches(group, Database::Group::SoloEvents)) {
            ShowDot();
        }
    });
    StartRoutine(StartCountdown());
}

Engine::Routine AirBalloonStreakButton::StartCountdown() {
    co_await Engine::Seconds(0.1f);
    if (countdown) {
        countdown->SetHasLoop(false);
        countdown->RegistryExpireTime(*this, [this] { GetObject().SetActive(false); });
        countdown->SetupTargetTime(std::make_shared<AirBalloonStreakStrategy>());
    }
    // If the event is already over, the button hides itself here and does not rely on the
    // countdown to do so.
    if (!Available()) {
        GetObject().SetActive(false);
    }
}

void AirBalloonStreakButton::OnDisable() {
    changed.Unsubscribe();
    if (countdown) {
        // Both registrations are undone here because OnEnable makes them again the next time the
        // button appears.
        countdown->UnRegistryExpireTime(*this);
    }
}

void AirBalloonStreakButton::OnClick() {
    // The dot goes at the tap, before the popup has played anything. If progress is still unseen,
    // the next ShowDot brings it back.
    SetShown(notification, false);
    if (auto* popup = PopUp::GetDefault<AirBalloonStreakPopup>()) {
        PopUp::Show(popup->GetObject());
    }
}

void RegisterAirBalloonStreakPopup() {
    using Engine::Types;
    Types::Component<Parallax>("Parallax");
    Types::Component<AirBalloon>("AirBalloon");
    Types::Component<InfoFrameChest>("InfoFrameChest");
    Types::Component<RewardPreviewElement>("RewardPreviewElement");
    Types::Component<RewardPreview>("RewardPreview");
    Types::Component<StreakElement>("StreakElement");
    Types::Component<AirBalloonStreakPopup>("AirBalloonStreakPopup");
    Types::Component<AirBalloonStreakTutorialPopup>("AirBalloonStreakTutorialPopup");
    Types::Component<AirBalloonStreakButton>("AirBalloonStreakButton");
    // The two popups are registered a second time as popup kinds, in addition to being components.
    Brackwell::Runtime::PopUpKinds::Add<AirBalloonStreakPopup>("AirBalloonStreakPopup");
    Brackwell::Runtime::PopUpKinds::Add<AirBalloonStreakTutorialPopup>("AirBalloonStreakTutorialPopup");
}

}  // namespace Tavimo::Runtime
