#include "shop/ui/UIPack.h"

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime {

using Brackwell::Runtime::PopUp;

void UIPack::ShowOneUI(const std::string& path, std::shared_ptr<IPurchasable> purchasable) {
    UIPackElement* popup = PopUp::Get<UIPackElement>(path, true);
    if (!popup) {
        return;
    }
    popup->BindData(std::move(purchasable));
    Engine::Ref<UIPack> self(this);
    popup->RegistryActionOnClose([self] {
        if (self) {
            self->OnCloseOnePack();
        }
    });
    PopUp::Show(popup->GetGameObject());
    uiList.emplace_back(popup);
}

void UIPack::ShowMultipleUIs(const std::vector<std::pair<std::string, std::shared_ptr<IPurchasable>>>& entries) {
    for (const auto& [path, purchasable] : entries) {
        ShowOneUI(path, purchasable);
    }
    for (size_t i = 1; i < uiList.size(); ++i) {
        if (uiList[i]) {
            PopUp::Hide(uiList[i]->GetGameObject());
        }
    }
}

void UIPack::OnEnable() {
    index = 0;
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { OnBuyPack(); });
}

void UIPack::OnDisable() {
    bought.Unsubscribe();
}

void UIPack::OnCloseOnePack() {
    StartRoutine(CloseRoutine());
}

void UIPack::OnBuyPack() {
    if (index < 0 || index >= static_cast<int>(uiList.size()) || !uiList[index]) {
        return;
    }
    const std::shared_ptr<IPurchasable> purchasable = uiList[index]->Purchasable();
    if (!purchasable || !purchasable->Available()) {
        StartRoutine(AfterPurchaseRoutine());
    }
}

void UIPack::End() {
    uiList.clear();
    PopUp::Hide(GetObject());
    onCompleteShowAll();
}

Engine::Routine UIPack::CloseRoutine() {
    const int position = index;
    ++index;
    co_await Engine::Seconds(NEXT_DELAY_SECONDS);
    if (position + 1 < static_cast<int>(uiList.size())) {
        if (uiList[index]) {
            PopUp::Show(uiList[index]->GetGameObject());
        }
    } else {
        End();
    }
}

Engine::Routine UIPack::AfterPurchaseRoutine() {
    const int old = index;
    ++index;
    if (index >= static_cast<int>(uiList.size())) {
        End();
        co_await Engine::NextFrame();
        co_return;
    }
    const float wait = uiList[old] ? uiList[old]->LoadTime() : 0;
    if (wait > WAIT_FOR_CLAIM_SECONDS) {
        // The next offer must not open over the reward of this one before it is taken.
        co_await Engine::Until([] { return GiftPackageDisplay::Clicked(); });
    }
    co_await Engine::Seconds(wait);
    if (uiList[index]) {
        PopUp::Show(uiList[index]->GetGameObject());
    }
}

}  // namespace Tavimo::Runtime
