/*
 * Applies the values of the active theme to images and labels, and finds the profile frame that
 * belongs to a theme. The template base in the header picks the matching entry when an element is
 * enabled and passes it to the Apply methods here, each of which skips a reference that is not
 * set.
 */
#include "shop/pass/TavimoPassTheme.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"

namespace Tavimo::Runtime::Iap {

std::string CurrentPassTheme() {
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    return VeltraConfig::Instance<Tavimo::RemoteConfig::TavimoPassThemeConfig>()->Theme;
}

void TavimoPassThemeChangeColor::Apply(const ImageThemeColorData& data) {
    if (objectImage) {
        objectImage->SetColor(data.themeColor);
    }
}

namespace {

void ApplyImage(Engine::UI::Image* image, const ImageThemeData& data) {
    if (!image) {
        return;
    }
    // An empty key keeps the current picture, but the size is set regardless. An entry without
    // `rectSize` therefore makes the rect 0 by 0.
    if (!data.themeSprite.key.empty()) {
        image->SetSprite(data.themeSprite.key);
    }
    image->Rect().SetSizeDelta(data.rectSize);
}

}  // namespace

void TavimoPassThemeChangeImage::Apply(const ImageThemeData& data) {
    ApplyImage(objectImage.Get(), data);
}

void TavimoPassThemeChangeLevelIcon::Apply(const LevelIconThemeData& data) {
    ApplyImage(objectImage.Get(), data);
    if (text) {
        text->Rect().SetAnchoredPosition(data.textPosition);
    }
}

// Text and colour are written together, so an entry meant to change only the colour must repeat
// the text.
void TavimoPassThemeChangeText::Apply(const TextThemeData& data) {
    if (objectText) {
        objectText->SetText(data.content);
        objectText->SetColor(data.textColor);
    }
}

void RegisterPassTheme() {
    using Engine::Types;
    Types::Component<TavimoPassThemeChangeColor>("TavimoPassThemeChangeColor");
    Types::Component<TavimoPassThemeChangeImage>("TavimoPassThemeChangeImage");
    Types::Component<TavimoPassThemeChangeLevelIcon>("TavimoPassThemeChangeLevelIcon");
    Types::Component<TavimoPassThemeChangeText>("TavimoPassThemeChangeText");
}

}  // namespace Tavimo::Runtime::Iap

namespace Tavimo::Runtime::UI::ProfilePresent {

std::optional<int> ThemeFrame(const std::vector<FrameThemeData>& entries, const std::string& themeName) {
    std::optional<int> frame;
    // The search does not stop at a match: with a=3, b=5, a=9, asking for a gives 9. The themed
    // elements take the first match instead.
    for (const FrameThemeData& entry : entries) {
        if (entry.themeName == themeName) {
            frame = entry.frameId;
        }
    }
    return frame;
}

}  // namespace Tavimo::Runtime::UI::ProfilePresent
