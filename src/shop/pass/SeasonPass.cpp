#include "shop/pass/SeasonPass.h"

#include "shop/pass/TavimoPassTheme.h"

namespace Tavimo::Runtime::Iap {

void RegisterSeasonPass() {
    RegisterPassTheme();
}

}  // namespace Tavimo::Runtime::Iap
