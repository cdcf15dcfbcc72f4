#include "shop/banner/BannerCover.h"

#include "engine/scene/Object.h"
#include "net/data/Database.h"

namespace Tavimo::Runtime {

void BannerCover::Refresh() {
    if (auto* cover = Instance()) {
        cover->GetObject().SetActive(!Database::NoAds());
    }
}

}  // namespace Tavimo::Runtime
