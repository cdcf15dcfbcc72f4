/*
 * Builds the login calendar, marks its days and carries a claim from the button to the stored
 * record. `DailyLogin` creates the day views once, and each enable reads the record again and
 * marks them by its milestone. The claim button has the calendar claim through `DailyLoginData`,
 * closes the popup, and then tells the home buttons to hide if the stored milestone has reached
 * the finishing value. The calendar keeps a copy of the record in `loginData`, which must be
 * refreshed before a claim because its milestone picks the view to mark.
 */
#include "rewards/daily/DailyLogin.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopUp.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"

#include <algorithm>

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

struct PrizeLook {
    const char* sprite;
    std::string text;
};

/// The picture and text of a gift kind, tested in this order; none for a kind the calendar does not show.
std::optional<PrizeLook> LookOf(const IGift& gift) {
    using namespace Tavimo::Runtime::Reward;
    if (dynamic_cast<const CoinGift*>(&gift)) {
        // Coins and power-ups show "X" before the gift's text, `InfHeartGift` shows " MIN" after
        // it, and `AddHeartGift` shows the text alone.
        return PrizeLook{"coin", "X" + gift.ToText()};
    }
    if (dynamic_cast<const HammerGift*>(&gift)) {
        return PrizeLook{"hammer", "X" + gift.ToText()};
    }
    if (dynamic_cast<const SwapGift*>(&gift)) {
        return PrizeLook{"swap", "X" + gift.ToText()};
    }
    if (dynamic_cast<const RefreshGift*>(&gift)) {
        return PrizeLook{"refresh", "X" + gift.ToText()};
    }
    if (dynamic_cast<const InfHeartGift*>(&gift)) {
        return PrizeLook{"life-infinite", gift.ToText() + " MIN"};
    }
    if (dynamic_cast<const AddHeartGift*>(&gift)) {
        return PrizeLook{"life", gift.ToText()};
    }
    // `UndoGift` has no test above. `Setup` then returns early, and the icon and text stay as the
    // template made them.
    return std::nullopt;
}

void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void DailyLoginPrizeElement::Setup(const IGift* gift) {
    const std::optional<PrizeLook> look = gift ? LookOf(*gift) : std::nullopt;
    if (!look) {
        return;
    }
    if (prizeIcon) {
        prizeIcon->SetSprite(look->sprite);
    }
    if (prizeText) {
        prizeText->SetText(look->text);
    }
}

void DailyLoginElement::Setup(const DailyLoginElementData& data) {
    if (dayText) {
        dayText->SetText("DAY " + std::to_string(data.day));
    }
    if (!itemHolder || prizeTemplate.empty()) {
        return;
    }
    // Views are added to whatever the holder already contains, so a second `Setup` on one element
    // would show its gifts twice. `DailyLogin::OnCreate` calls it once per view.
    for (const auto& gift : data.gifts.giftPackage) {
        Engine::Object& view = Engine::Templates::Instantiate(prizeTemplate, &itemHolder->GetObject());
        if (auto* prize = view.GetComponent<DailyLoginPrizeElement>()) {
            prize->Setup(gift.get());
        }
    }
}

void DailyLoginElement::SetClaimed() {
    SetActive(check, true);
    SetActive(fade, true);
    SetLook(false);
}

void DailyLoginElement::SetLook(bool highlighted) {
    if (dayText) {
        dayText->SetColor(Engine::Color::Hex(highlighted ? HIGHLIGHT_DAY_COLOUR : PLAIN_DAY_COLOUR));
    }
    const std::string& sprite = highlighted ? highlightFrameTexture.key : normalFrameTexture.key;
    // A texture field left empty keeps the frame's current sprite.
    if (frame && !sprite.empty()) {
        frame->SetSprite(sprite);
    }
    SetActive(selectedFrame, highlighted);
}

void DailyLogin::OnCreate() {
    datas = DailyLoginData::DailyLoginReward();
    if (!holder || dayTemplate.empty()) {
        return;
    }
    Engine::Object* row = &holder->GetObject();
    for (size_t i = 0; i < datas.size(); ++i) {
        const DailyLoginElementData& data = datas[i];
        // A new row starts at every third day: seven days open rows at indices 0, 3 and 6, holding
        // three, three and one. Without a row template `row` stays the holder itself.
        if (!rowTemplate.empty() && i % DAYS_PER_ROW == 0) {
            row = &Engine::Templates::Instantiate(rowTemplate, &holder->GetObject());
        }
        Engine::Object& view = Engine::Templates::Instantiate(dayTemplate, row);
        auto* element = view.GetComponent<DailyLoginElement>();
        if (element) {
            element->Setup(data);
        }
        // Added even when the view has no `DailyLoginElement`, so that `elements[i]` stays the
        // view of `datas[i]`. This is why later uses test the entry first.
        elements.emplace_back(element);
    }
}

void DailyLogin::OnEnable() {
    // Must come before `SetupList`, which reads the milestone. A stored 7 arrives here as 6, so
    // the seventh day counts as the next one and not as claimed.
    loginData = DailyLoginData::TakeRecord();
    SetupList(DailyLoginData::isNextDay());
}

void DailyLogin::SetupList(bool isNextDay) {
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        if (!elements[i]) {
            continue;
        }
        // The milestone counts claimed days and so is also the index of the next one. With a
        // milestone of 2, indices 0 and 1 are claimed and index 2 is highlighted if a claim is
        // due.
        if (i < loginData.milestone) {
            elements[i]->SetClaimed();
        } else {
            elements[i]->SetLook(i == loginData.milestone && isNextDay);
        }
    }
}

void DailyLogin::ScrollTo(int index) {
    if (!content) {
        return;
    }
    // Integer division gives the row: index 4 is in row 1, at 360, and index 6 in row 2, at 720.
    // Later rows stop at 720 as well.
    const float y = std::min(static_cast<float>(index / DAYS_PER_ROW) * ROW_HEIGHT, MAX_SCROLL);
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
}

void DailyLogin::ClaimTodayReward() {
    const std::vector<std::shared_ptr<IGift>> gifts = DailyLoginData::ClaimToday(datas);
    // Taken from the old copy, before the next line replaces it: a milestone of 2 means day 3 was
    // claimed, whose view is `elements[2]`. The refreshed record would already say 3.
    const int claimed = loginData.milestone;
    loginData = DailyLoginData::playerData();
    if (gifts.empty()) {
        return;
    }
    Tavimo::Runtime::Reward::RewardDisplayUtility::Show(gifts);
    if (claimed < static_cast<int>(elements.size()) && elements[claimed]) {
        elements[claimed]->SetClaimed();
    }
}

bool DailyLoginPopup::Show() {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<DailyLoginPopup>();
    if (!popup) {
        return false;
    }
    Brackwell::Runtime::DoShow(*popup);
    return true;
}

bool DailyLoginPopup::TryShow() {
    // The day is tested first, so the popup is not even built when no claim is due.
    if (!DailyLoginData::isNextDay() || !Show()) {
        return false;
    }
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<DailyLoginPopup>()) {
        popup->SetupButtons(true);
    }
    return true;
}

void DailyLoginPopup::OnEnable() {
    SetupButtons(DailyLoginData::isNextDay());
}

void DailyLoginPopup::OnDisable() {
    // Raised on disable and not in `OnClickClose`, so hiding the popup by another route is
    // reported too.
    Closed();
}

void DailyLoginPopup::SetupButtons(bool isClaimable) {
    const bool offered = isClaimable && DailyLoginData::isNextDay();
    SetActive(claim, offered);
    SetActive(close, !offered);
    SetActive(invalid, !offered);
}

void DailyLoginPopup::OnClickClose() {
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

void DailyLoginClaimButton::OnClick() {
    // The claim comes first because the check at the end reads the stored record, which the claim
    // has just advanced.
    if (dailyLogin) {
        dailyLogin->ClaimTodayReward();
    }
    if (popup) {
        popup->OnClickClose();
    }
    if (DailyLoginData::playerData().milestone >= DailyLoginData::FINISHED_MILESTONE) {
        DailyLoginButton::OnReceiveAllReward();
    }
}

void DailyLoginButton::OnCreate() {
    const bool configured = VeltraConfig::Instance<DailyLoginIconConfig>()->showDailyLoginIcon;
    const bool finished = DailyLoginData::playerData().milestone >= DailyLoginData::FINISHED_MILESTONE;
    // The configured level itself is still too early: with a setting of 5 the button is hidden at
    // level 5 and can show from level 6.
    const bool early =
        Tavimo::Runtime::Database::Level() <= VeltraConfig::Instance<DailyLoginPopupConfig>()->showDailyLoginPopup;
    // Tested once, at creation. Afterwards this class only hides the button, when the calendar is
    // finished.
    if (!configured || finished || early) {
        GetObject().SetActive(false);
    }
    OnReceiveAllReward.Subscribe(*this, [this] { GetObject().SetActive(false); });
}

void DailyLoginButton::OnClick() {
    DailyLoginPopup::Show();
}

void RegisterDailyLogin() {
    using Engine::Types;
    Types::Component<DailyLoginPrizeElement>("DailyLoginPrizeElement");
    Types::Component<DailyLoginElement>("DailyLoginElement");
    Types::Component<DailyLogin>("DailyLogin");
    Types::Component<DailyLoginPopup>("DailyLoginPopup");
    Types::Component<DailyLoginClaimButton>("DailyLoginClaimButton");
    Types::Component<DailyLoginButton>("DailyLoginButton");
}
