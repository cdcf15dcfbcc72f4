#include "app/Register.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

namespace Tavimo {
namespace {

// Every template the game ships builds without an error: no unknown field, class or template, no dangling
// reference, no missing asset.
TEST(TemplatesTest, EveryShippedTemplateBuilds) {
    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    RegisterEverything(Settings{});
    const auto templates = Engine::Assets::All(Engine::Assets::Kind::Template);
    ASSERT_FALSE(templates.empty());
    for (const auto& path : templates) {
        SCOPED_TRACE(path.string());
        EXPECT_NO_THROW(Engine::Templates::Instantiate(path.filename().string()));
        Engine::Scene::Clear();
    }
}

}  // namespace
}  // namespace Tavimo
