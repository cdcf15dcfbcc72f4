/*
 * Checks a pool that hands out copies of a prefab, takes released ones back and lends them again.
 * SetUp() builds a pool with an inactive prefab child from a template, and the tests pass pieces
 * through Get() and Release(), watching parent, active state and Waiting(), the number of released
 * objects ready for reuse.
 */
#include "engine/scene/Scene.h"
#include "framework/pools/PoolManagerInGame.h"

#include <gtest/gtest.h>

namespace {

using Engine::Object;
using Engine::Scene;
using Engine::Vector3;

class Piece : public Engine::Component {
public:
    // The prefab in SetUp() sets 7, so a 7 on a piece from Get() shows it was copied from there.
    int serial = 0;

    DESCRIBE(Piece, (), (serial))
};

/// The board's rainbow piece is made afresh each time.
class Rainbow : public Piece, public IDestroyOnRelease {
    DESCRIBE(Rainbow, (Piece), ())
};

class PiecePool : public PrefabPoolInGame<Piece> {
    DESCRIBE(PiecePool, (PrefabPoolInGame<Piece>), ())
};

// Adds no way to make a piece, so with nothing waiting Get() has just null to give.
class BarePool : public PoolManagerInGame<Piece> {};

class PoolTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Types::Component<Piece>("Piece");
        Engine::Types::Component<Rainbow>("Rainbow");
        Engine::Types::Component<PiecePool>("PiecePool");
    }
    void SetUp() override {
        Object& root = Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Pool",
            "components": [{"$type": "PiecePool", "prefab": "Prefab"}],
            "children": [{"name": "Prefab", "active": false, "position": {"x": 1, "y": 2, "z": 3},
                          "components": [{"$type": "Piece", "serial": 7}]}]})"));
        pool = root.GetComponent<PiecePool>();
    }
    // Empties the scene so that the next test's pool is again the first of its type, which
    // Instance() depends on.
    void TearDown() override { Scene::Clear(); }

    PiecePool* pool = nullptr;
};

TEST_F(PoolTest, ReleasedObjectsComeBackActiveUnderTheNewParentOldestFirst) {
    Object& board = Scene::Create("Board");
    board.GetTransform().SetPosition({100, 0, 0});
    Piece* first = pool->Get(&board.GetTransform());
    Piece* second = pool->Get(&board.GetTransform());
    ASSERT_NE(first, second);
    EXPECT_EQ(first->serial, 7);
    EXPECT_EQ(first->GetObject().Parent(), &board);
    EXPECT_TRUE(first->GetObject().ActiveInHierarchy());
    EXPECT_EQ(first->GetTransform().LocalPosition(), Vector3(1, 2, 3)) << "a new copy keeps the prefab's local place";

    first->GetTransform().SetPosition({5, 5, 5});
    pool->Release(*first);
    pool->Release(*second);
    // Were it queued twice, two later calls of Get() would hand the same piece to two owners.
    pool->Release(*first);
    EXPECT_EQ(pool->Waiting(), 2u) << "a second release of a waiting object changes nothing";
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_EQ(first->GetObject().Parent(), &pool->GetObject());

    Object& tray = Scene::Create("Tray");
    EXPECT_EQ(pool->Get(&tray.GetTransform()), first);
    EXPECT_TRUE(first->GetObject().ActiveInHierarchy());
    EXPECT_EQ(first->GetObject().Parent(), &tray);
    // Neither Release() nor Get() puts a reused piece back in the prefab's place, so whoever takes
    // one has to position it.
    EXPECT_EQ(first->GetTransform().Position(), Vector3(5, 5, 5));
    EXPECT_EQ(pool->Get(), second);
    EXPECT_EQ(second->GetObject().Parent(), nullptr) << "Get() leaves it at the top of the scene";
}

TEST_F(PoolTest, DestroyOnReleaseObjectsAreDestroyedAndNotKept) {
    Piece& rainbow = Scene::Create("Rainbow").AddComponent<Rainbow>();
    Engine::Ref<Piece> watched = &rainbow;
    // The pool gets it as a plain Piece, so the mark has to be found on the object at run time.
    pool->Release(rainbow);
    Scene::EndFrame();
    EXPECT_FALSE(watched);
    EXPECT_EQ(pool->Waiting(), 0u);
}

TEST_F(PoolTest, AWaitingObjectDestroyedElsewhereIsPassedOver) {
    Piece* piece = pool->Get();
    pool->Release(*piece);
    Scene::DestroyImmediate(piece->GetObject());
    Piece* fresh = pool->Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->Destroyed());
    // The dead entry was dropped on the way and no longer counts as waiting.
    EXPECT_EQ(pool->Waiting(), 0u);
}

TEST_F(PoolTest, ABarePoolHandsOutNothing) {
    BarePool& bare = Scene::Create("Bare").AddComponent<BarePool>();
    EXPECT_EQ(bare.Get(), nullptr);
    EXPECT_EQ(bare.Get(&Scene::Create("Parent").GetTransform()), nullptr);
    EXPECT_EQ(PoolManagerInGame<Piece>::Instance(), pool) << "the first pool of a type is the scene's";
}

}  // namespace
