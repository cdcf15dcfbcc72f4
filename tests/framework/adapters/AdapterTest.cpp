/*
 * Checks that the adapter hub picks an adapter by the exact classes of view and data, and that a
 * view can be loaded from the template its class names. Adapters are declared first and take
 * effect with Initialize.
 */
#include "../KitFixture.h"
#include "framework/adapters/AdapterHub.h"
#include "framework/adapters/AddressableHelper.h"

#include <gmock/gmock.h>

namespace Brackwell::Runtime::Adapter {
namespace {

struct Tile : IData {
    int height = 0;
};
struct ColorTile : Tile {};
struct TileView : Engine::Component, IView {
    // Only the file name without folder and extension counts: the test below supplies this
    // template as "Test Tile".
    static constexpr const char* ADDRESSABLE_PATH = "Assets/Prefabs/Test Tile.prefab";
    int height = -1;
};
struct OtherView : IView {};

class TileAdapter : public IAdapterOf<TileView, Tile> {
public:
    void Bind(TileView* view, Tile* data) override { view->height = data->height; }
};
// Another class for the same pair of TileView and Tile, which makes the two collide.
class SecondTileAdapter : public TileAdapter {};

TEST(AdapterTest, BindsByTheExactClassesOfViewAndData) {
    AdapterHub::Declare<TileAdapter>();
    AdapterHub::Initialize();
    TileView view;
    Tile tile;
    tile.height = 3;
    AdapterHub::Bind(&view, &tile);
    EXPECT_EQ(view.height, 3);

    // A ColorTile is a Tile, yet the hub does not fall back to the base class's adapter.
    ColorTile colored;
    EXPECT_THAT([&] { AdapterHub::Bind(&view, &colored); },
                testing::ThrowsMessage<std::out_of_range>(
                    testing::MatchesRegex("Adapter with view .*TileView and data .*ColorTile not found")));
    EXPECT_THROW(AdapterHub::Bind(nullptr, &tile), std::invalid_argument);

    OtherView other;
    TileAdapter adapter;
    // Called through the untyped interface, the adapter casts to its own view class, and OtherView
    // is none.
    EXPECT_THROW(static_cast<IAdapter&>(adapter).Bind(&other, &tile), std::bad_cast);
}

TEST(AdapterTest, APairDeclaredTwiceFailsAndKeepsThePairsBeforeIt) {
    AdapterHub::Declare<TileAdapter>();
    AdapterHub::Declare<SecondTileAdapter>();
    EXPECT_THROW(AdapterHub::Initialize(), std::logic_error);
    TileView view;
    Tile tile;
    tile.height = 2;
    AdapterHub::Bind(&view, &tile);
    EXPECT_EQ(view.height, 2);
}

class AddressableTest : public Testing::KitFixture {};

TEST_F(AddressableTest, LoadsTheTemplateAClassNamesOrNothing) {
    RegisterOnce([] { Engine::Types::Component<TileView>("TileView"); });
    IndexAssets();
    EXPECT_EQ(Addressable::AddressableHelper::LoadInstance<TileView>(), nullptr) << "no such template yet";
    WriteTemplate("Test Tile", R"({"name": "Tile", "components": [{"$type": "TileView"}]})");
    // Indexed again because the new file is not in the first index.
    IndexAssets();
    TileView* view = Addressable::AddressableHelper::LoadInstance<TileView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetObject().Name(), "Tile");
}

}  // namespace
}  // namespace Brackwell::Runtime::Adapter
