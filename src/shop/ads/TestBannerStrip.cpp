#include "shop/ads/TestBannerStrip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/lists/CoveredBottom.h"
#include "providers/advertising/IAdsSdk.h"

namespace Tavimo::Runtime {
namespace {

Engine::Ref<TestBannerStrip>& TheStrip() {
    static Engine::Ref<TestBannerStrip> strip;
    return strip;
}

}  // namespace

void TestBannerStrip::Install() {
    Providers::DesktopAdsSdk::SetBannerPresenter([](bool shown, Engine::Color color) {
        if (!TheStrip() && !shown) {
            return;
        }
        if (!TheStrip()) {
            Engine::Object& object = Engine::Templates::Instantiate(std::string_view(TEMPLATE));
            Engine::Scene::KeepAcrossLoads(object);
            TheStrip() = object.GetComponent<TestBannerStrip>();
        }
        if (TheStrip()) {
            TheStrip()->Present(shown, color);
        }
    });
}

TestBannerStrip* TestBannerStrip::Current() {
    return TheStrip().Get();
}

void TestBannerStrip::Present(bool shown, Engine::Color color) {
    if (background) {
        background->SetColor(color);
    }
    GetObject().SetActive(shown);
}

void TestBannerStrip::OnUpdate() {
    if (background) {
        const auto& strip = dynamic_cast<const Engine::UI::RectTransform&>(background->GetTransform());
        Brackwell::Runtime::Lists::CoveredBottom::Set(strip.WorldCorners()[1].y);
    }
}

void TestBannerStrip::OnDisable() {
    Brackwell::Runtime::Lists::CoveredBottom::Set(0);
}

}  // namespace Tavimo::Runtime
