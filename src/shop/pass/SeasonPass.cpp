/*
 * Registers the season pass's types in one call: it runs the register functions of the pass's
 * parts, then adds two popup kinds, two records and three components itself. The string beside a
 * type is the name it is registered under, which need not match the C++ class name.
 */
#include "shop/pass/SeasonPass.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "framework/popups/PopUpKinds.h"
#include "shop/pass/PassPresenters.h"
#include "shop/pass/TavimoPass.h"
#include "shop/pass/TavimoPassCellView.h"
#include "shop/pass/TavimoPassData.h"
#include "shop/pass/TavimoPassIcon.h"
#include "shop/pass/TavimoPassItem.h"
#include "shop/pass/TavimoPassManager.h"
#include "shop/pass/TavimoPassPopup.h"
#include "shop/pass/TavimoPassTheme.h"
#include "shop/pass/UITavimoPass.h"

namespace Tavimo::Runtime::Iap {

void RegisterSeasonPass() {
    using Engine::Types;
    RegisterPassTheme();
    RegisterPassData();
    RegisterPassPresenters();
    RegisterPassItems();
    RegisterPassCells();
    RegisterPassScreen();
    RegisterPassSale();
    RegisterPassIcon();
    Brackwell::Runtime::PopUpKinds::Add<TavimoPassPopup>("TavimoPassPopup");
    Brackwell::Runtime::PopUpKinds::Add<TavimoPassActivePopUp>("TavimoPassActivePopUp");
    Types::Record<TavimoPass>("Tavimo.Runtime.Iap.TavimoPass");
    Types::Record<TimeUtility::TavimoPassTargetTime>("TimeUtility.TavimoPassTargetTime");
    // Of the three components registered here, only the manager is given an execution order, which
    // it declares as its own constant.
    Types::Component<TavimoPassManager>("TavimoPassManager", TavimoPassManager::EXECUTION_ORDER);
    Types::Component<TavimoPassCounter>("TavimoPassCounter");
    Types::Component<TavimoPassActivatedNotice>("TavimoPassActivatedNotice");
}

}  // namespace Tavimo::Runtime::Iap
