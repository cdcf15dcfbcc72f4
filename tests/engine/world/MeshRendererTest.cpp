/*
 * Checks that renderers share what is equal: one mesh for each distinct shape, and one set of
 * properties for each named material. Shapes arrive through a JSON template or SetShape and are
 * looked up in the mesh cache by value. Materials arrive from indexed JSON files or direct
 * definitions and are found by name. The type registry and the material library are global, so the
 * fixture clears both after each test.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/records/Types.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/World.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine::World {
namespace {

class MeshRendererTest : public testing::Test {
protected:
    void SetUp() override { RegisterWorld(); }
    void TearDown() override {
        Scene::Clear();
        Types::Clear();
        MaterialLibrary::Clear();
    }
};

TEST_F(MeshRendererTest, RenderersOfEqualShapeShareOneMesh) {
    const auto piece = Json::Parse(R"({"name": "Piece", "components": [{"$type": "MeshRenderer", "material": "Red",
        "shape": {"kind": "Prism", "radius": 0.5, "height": 0.1, "bevel": 0.04, "bottom": false}}]})");
    // The cache is not cleared between tests, so the checks count from here and not from zero.
    const size_t before = MeshCache::Count();
    std::vector<MeshRenderer*> renderers;
    for (int index = 0; index < 300; ++index) {
        renderers.push_back(Templates::Instantiate(piece).GetComponent<MeshRenderer>());
    }
    for (MeshRenderer* renderer : renderers) {
        EXPECT_EQ(renderer->Mesh(), renderers.front()->Mesh());
    }
    EXPECT_EQ(MeshCache::Count(), before + 1);
    // A hexagon with a rounded edge and no bottom stays lean.
    EXPECT_LE(renderers.front()->Mesh()->Data().TriangleCount(), 40u);
    EXPECT_NEAR(renderers.front()->Mesh()->Footprint(), 0.5f, 1e-5f);

    // A copy, so the change reaches one renderer only when SetShape is called. The others keep the
    // first mesh, and the cache grows by one.
    MeshShape taller = renderers.front()->Shape();
    taller.height = 0.2f;
    renderers[1]->SetShape(taller);
    EXPECT_NE(renderers[1]->Mesh(), renderers[0]->Mesh());
    EXPECT_EQ(MeshCache::Count(), before + 2);
    // The same values set on another renderer must find the mesh just made, not build a second.
    renderers[2]->SetShape(taller);
    EXPECT_EQ(renderers[2]->Mesh(), renderers[1]->Mesh());
}

TEST_F(MeshRendererTest, MaterialsComeFromALibraryFileAndChangeInPlace) {
    const auto folder = std::filesystem::temp_directory_path() / "tavimo-tests" / "materials";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded. Opening it also truncates what an earlier run left in the folder.
    std::ofstream(folder / "piece-materials.json") << R"({"materials": {
        "Red": {"baseColor": "#F5515F", "emission": 0.3}, "Glow": {"lit": false, "transparent": true}}})";
    std::ofstream(folder / "bad-materials.json") << R"({"materials": {"Red": {"shine": 1}}})";
    Assets::Index({folder});

    // Assets are found by a loose form of the file name: "Piece Materials" finds
    // piece-materials.json, with the case and the hyphen ignored.
    MaterialLibrary::Load("Piece Materials");
    const Render::Material* red = MaterialLibrary::Find("Red");
    // Stops the test here on null, since the next lines dereference the pointer.
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Properties().baseColor, Color::Hex(0xF5515F));
    EXPECT_FLOAT_EQ(red->Properties().emission, 0.3f);
    EXPECT_FALSE(MaterialLibrary::Find("Glow")->Properties().lit);
    EXPECT_EQ(MaterialLibrary::Find("Blue"), nullptr);
    EXPECT_NE(MaterialLibrary::Find(""), nullptr);

    // A copy taken before the redefinition. It must show the new colour afterwards, so copies of a
    // material share their properties.
    const Render::Material held = *red;
    MaterialLibrary::Define("Red", {.baseColor = Color::Hex(0x3E8BFF)});
    EXPECT_EQ(held.Properties().baseColor, Color::Hex(0x3E8BFF));
    // Caught by hand because the message matters: it has to name both the unknown field and the
    // file it stands in.
    try {
        MaterialLibrary::Load("bad materials");
        FAIL() << "an unknown field was accepted";
    } catch (const Json::Error& error) {
        EXPECT_NE(std::string(error.what()).find("shine"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("bad-materials.json"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Engine::World
