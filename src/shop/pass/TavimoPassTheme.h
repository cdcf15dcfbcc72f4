#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Iap {

/// One theme's values for one themed element; `themeName` says which theme they belong to.
struct ThemeData {
    std::string themeName;

    DESCRIBE(ThemeData, (), (themeName))
};

struct ImageThemeColorData : ThemeData {
    Engine::Color themeColor = Engine::Color::Hex(0xFFFFFF);

    DESCRIBE(ImageThemeColorData, (ThemeData), (themeColor))
};

struct ImageThemeData : ThemeData {
    Engine::UI::SpriteField themeSprite;
    /// Width and height of the image's rect.
    Engine::Vector2 rectSize{0, 0};

    DESCRIBE(ImageThemeData, (ThemeData), (themeSprite, rectSize))
};

struct LevelIconThemeData : ImageThemeData {
    /// Local position of the number over the icon.
    Engine::Vector2 textPosition{0, 0};

    DESCRIBE(LevelIconThemeData, (ImageThemeData), (textPosition))
};

struct TextThemeData : ThemeData {
    std::string content;
    Engine::Color textColor = Engine::Color::Hex(0xFFFFFF);

    DESCRIBE(TextThemeData, (ThemeData), (content, textColor))
};

/// The season pass's theme, named by remote configuration; read again at every call.
std::string CurrentPassTheme();

/// Dresses one element of the pass's screens in the look of the active theme, whenever it is enabled. The first entry
/// named after the theme applies (names compare exactly); with none, the element keeps its template's look.
template <class T>
class TavimoPassThemeChangeObject : public Engine::Component {
public:
    void SetTheme(const std::string& themeName) {
        for (const T& data : themeDatas) {
            if (data.themeName == themeName) {
                Apply(data);
                return;
            }
        }
    }

protected:
    void OnEnable() override { SetTheme(CurrentPassTheme()); }
    virtual void Apply(const T& data) = 0;

private:
    std::vector<T> themeDatas;

    DESCRIBE(TavimoPassThemeChangeObject, (), (themeDatas))
};

/// Tints an image.
class TavimoPassThemeChangeColor : public TavimoPassThemeChangeObject<ImageThemeColorData> {
protected:
    void Apply(const ImageThemeColorData& data) override;

private:
    Engine::Ref<Engine::UI::Image> objectImage;

    DESCRIBE(TavimoPassThemeChangeColor, (TavimoPassThemeChangeObject<ImageThemeColorData>), (objectImage))
};

/// Swaps an image's picture and resizes its rect.
class TavimoPassThemeChangeImage : public TavimoPassThemeChangeObject<ImageThemeData> {
protected:
    void Apply(const ImageThemeData& data) override;

private:
    Engine::Ref<Engine::UI::Image> objectImage;

    DESCRIBE(TavimoPassThemeChangeImage, (TavimoPassThemeChangeObject<ImageThemeData>), (objectImage))
};

/// A tier's number badge: its picture and size, and where the number sits on it.
class TavimoPassThemeChangeLevelIcon : public TavimoPassThemeChangeObject<LevelIconThemeData> {
protected:
    void Apply(const LevelIconThemeData& data) override;

private:
    Engine::Ref<Engine::UI::Image> objectImage;
    Engine::Ref<Engine::UI::Label> text;

    DESCRIBE(TavimoPassThemeChangeLevelIcon, (TavimoPassThemeChangeObject<LevelIconThemeData>), (objectImage, text))
};

/// Rewrites a text and its colour.
class TavimoPassThemeChangeText : public TavimoPassThemeChangeObject<TextThemeData> {
protected:
    void Apply(const TextThemeData& data) override;

private:
    Engine::Ref<Engine::UI::Label> objectText;

    DESCRIBE(TavimoPassThemeChangeText, (TavimoPassThemeChangeObject<TextThemeData>), (objectText))
};

void RegisterPassTheme();

}  // namespace Tavimo::Runtime::Iap

namespace Tavimo::Runtime::UI::ProfilePresent {

/// The profile frame that a theme stands for.
struct FrameThemeData : Iap::ThemeData {
    int frameId = 0;

    DESCRIBE(FrameThemeData, (Iap::ThemeData), (frameId))
};

/// The frame of the last entry named `themeName`, or none. Several entries of one name let a later one override.
std::optional<int> ThemeFrame(const std::vector<FrameThemeData>& entries, const std::string& themeName);

}  // namespace Tavimo::Runtime::UI::ProfilePresent
