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
    if (Add(path, std::move(purchasable))) {
        Present(static_cast<int>(uiList.size()) - 1);
    }
}

void UIPack::ShowMultipleUIs(const std::vector<std::pair<std::string, std::shared_ptr<IPurchasable>>>& entries) {
    const int first = static_cast<int>(uiList.size());
    for (const auto& [path, purchasable] : entries) {
        Add(path, purchasable);
    }
    for (size_t i = first + 1; i < uiList.size(); ++i) {
        if (uiList[i]) {
            PopUp::Hide(uiList[i]->GetGameObject());
        }
    }
    Present(first);
}

bool UIPack::Add(const std::string& path, std::shared_ptr<IPurchasable> purchasable) {
    UIPackElement* popup = PopUp::Get<UIPackElement>(path, true);
    if (!popup) {
        return false;
    }
    popup->BindData(std::move(purchasable));
    uiList.emplace_back(popup);
    return true;
}

void UIPack::Present(int position) {
    if (position < 0 || position >= static_cast<int>(uiList.size()) || !uiList[position]) {
        return;
    }
    Engine::Ref<UIPack> self(this);
    // However the popup goes (its button, its offer running out, another hide), the sequence moves on.
    uiList[position]->RegistryActionOnClose([self] {
        if (self) {
            self->OnCloseOnePack();
        }
    });
    PopUp::Show(uiList[position]->GetGameObject());
}

void UIPack::OnEnable() {
    index = 0;
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { OnBuyPack(); });
}

void UIPack::OnDisable() {
    bought.Unsubscribe();
    // Hidden with offers still waiting (another hide, the scene going): the sequence has ended all the same.
    if (!uiList.empty()) {
        uiList.clear();
        onCompleteShowAll();
    }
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
        // The popup hides itself for the purchase; the sequence goes on from here, not from that hide.
        uiList[index]->RegistryActionOnClose(nullptr);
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
        Present(index);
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
    Present(index);
}

}  // namespace Tavimo::Runtime
