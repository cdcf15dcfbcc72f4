#include "shop/pass/SeasonPass.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "shop/pass/PassPresenters.h"
#include "shop/pass/TavimoPass.h"
#include "shop/pass/TavimoPassData.h"
#include "shop/pass/TavimoPassManager.h"
#include "shop/pass/TavimoPassTheme.h"

namespace Tavimo::Runtime::Iap {

void RegisterSeasonPass() {
    using Engine::Types;
    RegisterPassTheme();
    RegisterPassData();
    RegisterPassPresenters();
    Types::Record<TavimoPass>("Tavimo.Runtime.Iap.TavimoPass");
    Types::Record<TimeUtility::TavimoPassTargetTime>("TimeUtility.TavimoPassTargetTime");
    Types::Component<TavimoPassManager>("TavimoPassManager", TavimoPassManager::EXECUTION_ORDER);
    Types::Component<TavimoPassCounter>("TavimoPassCounter");
    Types::Component<TavimoPassActivatedNotice>("TavimoPassActivatedNotice");
}

}  // namespace Tavimo::Runtime::Iap
