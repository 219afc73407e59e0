/*
 * Checks how names become ids and how the pool manager hands out, keeps and destroys objects under
 * them. A pebble component writes down the pool's calls in order, so a test can read its whole
 * life from one string. The last test pools a plain object, which has no such calls.
 */
#include "elements/pool/PoolManager.h"
#include "engine/data/TypeRegistry.h"
#include "support/TestApp.h"

namespace MySystem::GameElementSys::PoolSys {
namespace {

struct PooledPebble : Component, IPoolable {
    const std::string& Name() const override { return identity.Name(); }
    int Id() const override { return identity.Id(); }
    void OnCreateHandle() override { calls += "create "; }
    void OnGetHandle() override { calls += "get "; }
    void OnReleaseHandle() override { calls += "release "; }
    void OnDestroyHandle() override { calls += "destroy "; }
    void Release() override { PoolManager::Instance()->ReleasePoolable(*this, this); }

    PoolIdentity identity{typeid(PooledPebble)};
    std::string calls;
};

// Derives from the pebble to request a type that the pool does not hold.
struct PooledBoulder : PooledPebble {};

TEST(Identity, HashesUtf16UnitsAndComparesById) {
    EXPECT_EQ(NameHash("abc"), 1099313834);
    EXPECT_EQ(NameHash("MWebProjectileObject"), -1559015123);
    EXPECT_EQ(NameHash(""), 371857150);
    // Hashing ends at the first null character, so the "b" after it has no effect.
    EXPECT_EQ(NameHash(std::string_view("a\0b", 3)), NameHash("a"));
    EXPECT_EQ(NameHash("é😀"), 923813316);

    // An empty identity gets id 0, not the hash of the empty string, and does not equal even an
    // empty name.
    EXPECT_EQ(PoolIdentity("").Id(), 0);
    EXPECT_FALSE(PoolIdentity("") == "");
    EXPECT_TRUE(PoolIdentity("abc") == PoolIdentity("renamed", 1099313834));
}

struct PoolManagerTest : testing::Test {
    // The type has to be registered before the fixture can create the component from JSON.
    static void SetUpTestSuite() { TypeRegistry::Global().Add<PooledPebble>(); }

    TestApp app;
    PoolManager& pools = app.Spawn(R"({"PoolManager": {}})").Require<PoolManager>();
    Ref<PooledPebble> original = app.Spawn(R"({"PooledPebble": {}})").GetComponent<PooledPebble>();
};

TEST_F(PoolManagerTest, KeepsAHundredIdleAndHandsOutTheLastKept) {
    EXPECT_FALSE(pools.Register(PoolIdentity(""), original));
    ASSERT_TRUE(pools.Register(*original, original));
    EXPECT_FALSE(pools.Register(*original, original));

    std::vector<Ref<PooledPebble>> taken(101);
    for (Ref<PooledPebble>& pebble : taken) ASSERT_TRUE(pools.GetPoolable(PoolIdentity("PooledPebble"), pebble));
    for (const Ref<PooledPebble>& pebble : taken) pebble->Release();
    // One more is given back than the pool keeps. The first 100 stay, and the last is destroyed
    // right after its release.
    EXPECT_EQ(taken[100]->calls, "create get release destroy ");

    Ref<PooledBoulder> boulder;
    Ref<PooledPebble> pebble;
    // The refused request must not use up an idle pebble: the next one still gets taken[99], the
    // last that was kept.
    EXPECT_FALSE(pools.GetPoolable(*original, boulder));
    EXPECT_TRUE(pools.GetPoolable(*original, pebble));
    EXPECT_EQ(pebble, taken[99]);
    EXPECT_EQ(pebble->Owner().Parent(), &pools.Owner());
}

TEST_F(PoolManagerTest, DeactivatesAPlainObjectThatIsGivenBack) {
    const PoolIdentity identity("Plain");
    Ref<SceneObject> first, second;
    ASSERT_TRUE(pools.Register(identity, original->Owner()));
    ASSERT_TRUE(pools.GetObject(identity, first) && pools.ReleaseObject(identity, first));
    ASSERT_TRUE(pools.GetObject(identity, second));
    EXPECT_EQ(second, first);
    // The object was deactivated when it was given back, and GetObject does not activate it again,
    // so that is left to the caller.
    EXPECT_FALSE(second->IsActive());

    EXPECT_TRUE(pools.UnregisterObject(identity));
    // The calls run from left to right, and the failed GetObject has to clear second, which still
    // held the object.
    EXPECT_FALSE(pools.ReleaseObject(identity, first) || pools.GetObject(identity, second) || second);
}

}  // namespace
}  // namespace MySystem::GameElementSys::PoolSys
