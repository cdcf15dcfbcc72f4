#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "framework/popups/IPopUp.h"
#include "shop/iap/UIPackElement.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tavimo::Runtime {

/// The carousel of pack popups that the home screen opens by itself: one popup at a time, the next once one is
/// closed (by its button or by its offer running out) or bought, and `onCompleteShowAll` when the last has gone.
class UIPack : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIPack";
    static constexpr float NEXT_DELAY_SECONDS = 0.2f;
    /// A bought pack whose popup waits longer than this first waits for its reward to be taken.
    static constexpr float WAIT_FOR_CLAIM_SECONDS = 0.5f;

    /// The end of a sequence.
    static inline Engine::Notice<> onCompleteShowAll;
    static void InvokeCompleteShow() { onCompleteShowAll(); }

    /// The popup at `path`, bound to `purchasable`, shown and added to the sequence.
    void ShowOneUI(const std::string& path, std::shared_ptr<IPurchasable> purchasable);
    /// All of them, of which only the first stays in sight.
    void ShowMultipleUIs(const std::vector<std::pair<std::string, std::shared_ptr<IPurchasable>>>& entries);

    /// The close action of every popup of the sequence.
    void OnCloseOnePack();

    int Index() const { return index; }
    size_t Count() const { return uiList.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The popup at `path`, bound and kept in the sequence, not yet shown; false when there is none.
    bool Add(const std::string& path, std::shared_ptr<IPurchasable> purchasable);
    /// Shows the popup at `position`, whose going away moves the sequence on.
    void Present(int position);
    void OnBuyPack();
    void End();
    Engine::Routine CloseRoutine();
    Engine::Routine AfterPurchaseRoutine();

    std::vector<Engine::Ref<UIPackElement>> uiList;
    int index = 0;
    Engine::Subscription bought;

    DESCRIBE(UIPack, (), ())
};

}  // namespace Tavimo::Runtime
