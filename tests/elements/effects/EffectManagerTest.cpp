/*
 * Fills effect pools from JSON catalogs and checks which instance a pool offers, how long an
 * effect runs and what happens to entries that cannot be built. Start provides the templates and
 * two catalogs, then spawns the manager that reads them. A pool only offers an instance; it counts
 * as in use once it is played.
 */
#include "elements/effects/EffectManager.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "support/TestApp.h"

namespace MySystem::GameElementSys::EffectSys {
namespace {

using testing::HasSubstr;

class EffectManagerTest : public testing::Test {
protected:
    // Takes the entries of the main catalog without their brackets. A null entry is put before
    // them, so every pool here is built after a gap.
    void Start(std::string_view effects) {
        Assets::Provide("templates/puff", R"({"EffectObjScr": {"autoDeactiveTime": 2.7}})");
        Assets::Provide("templates/plain", "{}");
        Assets::Provide("main", fmt::format(R"({{"catalogName": "Main", "effectInfos": [null, {}]}})", effects));
        Assets::Provide(
            "extra", R"({"catalogName": "Extra", "effectInfos": [{"effectName": "Late", "effectObjScr_AR": "puff"}]})");
        app.Spawn(R"({"EffectManager": {"def_effectCatalog": "main", "effectCatalogs": ["extra"]}})");
        app.Frames(2);
    }

    // Gives an empty reference both when there is no such pool and when the pool has nothing to
    // offer. Play above it in a test makes the difference, since Get alone uses nothing up.
    static Ref<EffectObjScr> Get(const EffectReference& effect = {"Main", "Puff"}) {
        Ref<EffectInfoScr> pool;
        Ref<EffectObjScr> instance;
        if (EffectManager::Instance()->TryGetEffectInfoScr(effect, pool)) pool->TryGetEffectObj(instance);
        return instance;
    }

    static Ref<EffectObjScr> Play() {
        const Ref<EffectObjScr> instance = Get();
        instance->Play();
        return instance;
    }

    TestApp app;
};

TEST_F(EffectManagerTest, APoolGrowsToItsLimitAndThenOffersTheOldestUnlockedInstance) {
    Start(R"({"effectName": "Puff", "effectObjScr_Prf": "@puff", "presetObj": 1, "maxObj": 2, "canReplace": true})");
    // Neither call plays the instance, so the same one is offered twice.
    EXPECT_EQ(Get(), Get());
    EXPECT_FALSE(Get()->Active());
    const Ref<EffectObjScr> first = Play(), second = Play();
    EXPECT_EQ(second->Index(), 1);
    // Both instances are playing and the limit is 2, so the older one is offered for replacement.
    // Locking it passes the offer on to the second.
    EXPECT_EQ(Get(), first);
    first->Lock();
    EXPECT_EQ(Get(), second);
    second->Lock();
    EffectManager::Instance()->StopAllEffects();
    // Stopping ends the effects but leaves the locks, so nothing can be offered yet. Releasing,
    // further down, also drops the lock on the first.
    EXPECT_FALSE(Get() || first->Active() || second->Active());
    second->Unlock();
    EXPECT_EQ(Get(), second);
    EffectManager::Instance()->ReleaseAllEffects();
    EXPECT_TRUE(first->IsFree());
}

TEST_F(EffectManagerTest, AnEffectStopsAfterItsWholeSecondsOfGameTime) {
    Start(R"({"effectName": "Puff", "effectObjScr_Prf": "@puff", "maxObj": 1})");
    const Ref<EffectObjScr> puff = Play();
    app.Run(1.9);
    // The time of 2.7 counts as 2 whole seconds, and playing again does not restart it: the effect
    // is over at 1.9 + 0.2 = 2.1. With the fraction or a restart it would still be active.
    puff->Play();
    EXPECT_TRUE(puff->Active());
    EXPECT_FALSE(Get());
    app.Run(0.2);
    EXPECT_TRUE(puff->IsFree() && !puff->Active());
}

TEST_F(EffectManagerTest, FeedbackRestartsATakenOverEffectAtItsOwnPlace) {
    Start(R"({"effectName": "Puff", "effectObjScr_Prf": "@puff", "maxObj": 1, "canReplace": true})");
    auto& player =
        app.Spawn(R"({"FeedbackPlayer": {"feedbacks": [{"type": "EffectFeedback", "effect": "Main/Puff"}]}})")
            .Require<FeedbackPlayer>();
    player.Play();
    app.Run(1.5);
    // The single instance is taken over after 1.5 seconds. At 3 seconds in all it still runs,
    // because the takeover began a new count, and it has moved to the new place.
    player.Play({1, 2, 3});
    app.Run(1.5);
    EXPECT_TRUE(Get()->IsEffecting());
    EXPECT_EQ(Get()->Owner().Position(), Vec3(1, 2, 3));
}

TEST_F(EffectManagerTest, APoolWithoutATemplateSaysWhyAndSparesTheOthers) {
    Start(
        R"({"effectName": "Bare"}, {"effectName": "Lost", "effectObjScr_AR": "nowhere"}, {"effectName": "Plain", "effectObjScr_AR": "plain"})");
    // The entries fail in three ways: "Bare" names no template, the address of "Lost" does not
    // load, and "Plain" loads without the needed component.
    EXPECT_TRUE(app.Logged("address is set\nBare") && app.Logged("asyncOperationHandle\nLost\nFailed"));
    EXPECT_THAT(app.TakeErrors(), HasSubstr("effectObjScr_PrfCache == null\nPlain"));
    // "Late" exists, but in the other catalog, and a search in "Main" does not go on to "Extra".
    for (const char* name : {"Bare", "Lost", "Plain", "Late"}) EXPECT_FALSE(Get({"Main", name})) << name;
    EXPECT_TRUE(Get({"Extra", "Late"}));

    EffectManager& manager = *EffectManager::Instance();
    Ref<EffectCatalogScr> catalog;
    EXPECT_TRUE(manager.TryGetEffectCatalogScr("Extra", catalog));
    EXPECT_FALSE(manager.TryGetEffectCatalogScr("", catalog));
    // This catalog was added at the start, and adding it twice is refused.
    EXPECT_FALSE(manager.TryAddEffectCatalogAsset(Assets::Load<const EffectCatalogAsset>("extra")));
}

}  // namespace
}  // namespace MySystem::GameElementSys::EffectSys
