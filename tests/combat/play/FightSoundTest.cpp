/*
 * Plays short fights and collects the names of the sounds and effects seen playing, then compares
 * them with the names each fight must produce. Observe runs every frame beside the fight and only
 * adds to met, so neither order nor number is checked, and further names do no harm.
 */
#include "combat/play/Arena.h"
#include "elements/audio/AudioLightweightManager.h"
#include "elements/effects/EffectManager.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestInput.h"

namespace MCharacterController {
namespace {

using namespace GameElementSys;
using testing::IsSupersetOf;

class FightSoundTest : public testing::Test {
protected:
    FightSoundTest() {
        // Observe reaches both managers through Instance(), so they are spawned and given two
        // frames before it starts.
        SceneObject& managers = arena.Spawn(
            R"({"children": {"Audio": {"template": "managers/audio"}, "Effects": {"template": "managers/effects"}}})");
        arena.Frames(2);
        StartEveryFrame(managers, [this] { Observe(); });
    }

    // Samples once a frame: a sound counts when a voice is using it, an effect when the first
    // particle system found in its pool is playing. Both kinds of name share one set.
    void Observe() {
        for (const auto& sound :
             Assets::Load<const AudioSys::LightweightSys::AudioSoundCatalogAsset>("audio/fight")->AudioSoundInfos()) {
            Ref<AudioSys::LightweightSys::AudioSourceScr> voice;
            if (AudioSys::LightweightSys::AudioLightweightManager::Instance()->TryGetUsing_AudioSourceScr(sound, voice))
                met.insert(sound->SoundName());
        }
        for (const SceneObject* pool : EffectSys::EffectManager::Instance()->Owner().Children()) {
            const Ref<ParticleSystem> particles = pool->GetComponentInChildren<ParticleSystem>();
            if (particles && particles->IsPlaying()) met.insert(pool->Name());
        }
    }

    Arena arena;
    /// The names of the sounds and the effects that have played.
    std::set<std::string> met;
};

TEST_F(FightSoundTest, BeatingAGuardIsHeardAndSeen) {
    const Ref<MCharacter> guard = arena.Enemy("guard", {0, 0, 2});
    arena.Run(0.5);
    ASSERT_TRUE(arena.AttackUntil([&] { return guard->IsDead(); }, 30));
    // Leaves time for the fall and its dust after the deadly blow.
    arena.Run(2);
    EXPECT_THAT(met, IsSupersetOf({"Swing", "Block", "BlockSparks", "Hit", "Sparks", "Knockout", "HeavySparks", "Fall",
                                   "Dust"}));
}

TEST_F(FightSoundTest, EachOfTheHerosMovesIsHeard) {
    arena.Dummy("bruiser", {0, 0, 6});
    // Two seconds apart, so that one move is over before the next key. The bruiser gives the web
    // something to hit.
    for (const char* key : {"space", "2", "1", "3", "4"}) {
        Tap(arena, key);
        arena.Run(2);
    }
    EXPECT_THAT(met,
                IsSupersetOf({"Jump", "Land", "WebShot", "WebHit", "WebSplat", "Dodge", "Burst", "ShockRing", "Rush"}));
}

TEST_F(FightSoundTest, GorvaldIsHeard) {
    arena.Enemy("gorvald", {0, 0, 3});
    EXPECT_TRUE(arena.AttackUntil([&] { return met.contains("Roar"); }, 30));
    // No more clicks from here: what Gorvald does in these 20 s is his own doing.
    arena.Run(20);
    EXPECT_THAT(met, IsSupersetOf({"HeavySwing", "Hurt", "ChargeUp", "Stampede"}));
}

}  // namespace
}  // namespace MCharacterController
