/*
 * Checks the small value types and helper functions that the fights rest on: hit angles and
 * heights, damage records, body part ids, and text, angle and curve helpers. Most of the tests
 * pass plain values and compare what comes back. The two that need objects in a scene start a
 * TestApp first and spawn them from JSON.
 */
#include "combat/character/MDamage.h"
#include "combat/character/MExtension.h"
#include "engine/physics/Collider.h"
#include "support/TestApp.h"

namespace MCharacterController {
namespace {

TEST(HitGeometry, AnglesAreTruncatedIntoFourClasses) {
    // The samples lie close to 45 and 135 degrees, where the class changes. A half turn is
    // reported as 180 from both sides, so -135.1 gives 180 and never -180.
    const std::pair<float, float> cases[] = {{0, 0},       {45.9, 0},    {46.1, 90},    {134.9, 90},
                                             {135.1, 180}, {-46.1, -90}, {-135.1, 180}, {180, 180}};
    for (const auto& [degrees, expected] : cases) {
        EXPECT_EQ(MDamageExtension::HitAngle(AngleAxis(degrees, Axis::up) * Axis::forward, true), expected) << degrees;
    }
    TestApp app;
    const SceneObject& turned = app.Spawn(R"({"position": [5, 0, 0], "rotation": 90})");
    // Turned by 90, the object looks along x. The offset (1, 3, 2) is then 1 ahead and 2 to the
    // left, its height ignored: atan(2 / 1) is 63.4, truncated to -63.
    EXPECT_EQ(MDamageExtension::HitAngle(turned, {6, 3, 2}, false), -63);
    // One behind and nine to the side is about 96 degrees off, just too far round to count as
    // front.
    EXPECT_FALSE(MDamageExtension::IsFront(turned, {4, 0, 9}));
}

TEST(HitGeometry, HeightsFallIntoThreeBands) {
    // With a height of 2 the bands change at 0.8 and 1.4, and each bound belongs to the band above
    // it.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.79, 0}, {0.8, 0.5}, {1.39, 0.5}, {1.4, 1}, {9, 1}};
    for (const auto& [y, band] : cases) EXPECT_EQ(MDamageExtension::HitHeight({0, y, 0}, 2, true), band) << y;
    EXPECT_EQ(MDamageExtension::HitHeight({0, 9, 0}, 2, false), 2);
}

TEST(MDamage, AFreshCopyKeepsTheBlowAndForgetsItsOutcome) {
    MDamage spent(7);
    spent.sMAttackData.knockID = 3;
    spent.result_Kill = spent.result_Knock = spent.result_IsCharacter = true;
    // Each flag is set to the opposite of what a fresh record holds, so a copy that kept one of
    // them would be noticed.
    spent.result_Hit = spent.result_HitPass = false;
    const MDamage fresh = spent.FreshCopy();
    EXPECT_EQ(fresh.damageValue, 7);
    EXPECT_EQ(fresh.sMAttackData.knockID, 3);
    EXPECT_TRUE(fresh.result_Hit && fresh.result_HitPass);
    EXPECT_FALSE(fresh.result_Kill || fresh.result_Knock || fresh.result_IsCharacter);
}

TEST(MBodyPart, OneWithoutAnIdEqualsNothing) {
    const MBodyPart none(MBodyType::Human), hand(HumanBone::LeftHand);
    // An id of 0 means no part, and the comparison fails even against itself, so such a part
    // cannot be looked up.
    EXPECT_FALSE(none == none || none == 0 || none == "");
    EXPECT_TRUE(hand == MBodyPart(HumanBone::LeftHand) && hand == "LeftHand");
    EXPECT_FALSE(hand == MBodyPart(HumanBone::RightHand));

    std::vector<MBodyPart> read;
    FromJson(read, Json::Parse(R"(["", "LeftHand"])"), "parts", Reader::Rules::Content);
    EXPECT_EQ(read[0].bodyPartId, 0);
    EXPECT_FALSE(read[0] == read[0] || read[0] == none);
    EXPECT_TRUE(read[1] == hand && read[1].mBodyType == MBodyType::Human);
}

TEST(MExtension, TextsAndAngles) {
    using namespace MExtension;
    EXPECT_EQ(InsertSpaceBeforeUpperCase("MyXYName"), "My X Y Name");
    EXPECT_EQ(ToClearUpper(RemoveUnderline("a_b c")), "ABC");
    EXPECT_EQ(ToEnum<MHitAngle>("left", true), MHitAngle::Left);
    EXPECT_THROW(ToEnum<MHitAngle>("left", false), EngineError);

    // Two full turns come off 725, which leaves 5.
    EXPECT_EQ(ClampAngle(725, -90, 90), 5);
    EXPECT_EQ(ClampAngle(-400, -90, 90), -40);
    // Turns come off only while the angle is beyond 360, so 720 stops at 360, not at 0.
    EXPECT_EQ(ClampAngle(720, -90, 400), 360);
    EXPECT_EQ(NormalizeAngle({190, -190, 180}), Vec3(-170, 170, 180));
    // The yaws are -135 and 135. Their difference of 270 comes back the short way round, as -90.
    EXPECT_NEAR(AngleFormOtherDirection({-1, 0, -1}, {1, 0, -1}).y, -90, 0.01);
    // 300 degrees are -60 by the short way, and half of that is -30, or 330.
    EXPECT_NEAR(ToEuler(ScaleAngle(AngleAxis(300, Axis::up), 0.5f)).y, 330, 0.01);
    EXPECT_TRUE(ContainsLayer({1 << 3}, 35));
}

TEST(MExtension, CutsCorners) {
    const std::vector<Vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // The corner gives way to two points, each a quarter of its side away from it, while both ends
    // stay.
    EXPECT_THAT(MExtension::MakeSmoothCurve(path, 0.25f),
                testing::ElementsAre(path[0], Vec3(7.5, 0, 0), Vec3(10, 2.5, 0), path[2]));
    EXPECT_EQ(MExtension::MakeSmoothCurve(path, 0), MExtension::MakeSmoothCurve(path, 0.1f));
    EXPECT_EQ(MExtension::MakeSmoothCurveArray(std::span(path).first(1), 0.25f).size(), 1u);
}

TEST(MExtension, SearchesHierarchiesAndBoxes) {
    TestApp app;
    SceneObject& top = app.Spawn(R"({"rotation": 90, "scale": [2, 1, 1], "BoxCollider": {},
                                     "children": {"A": {"children": {"B": {}}}, "B": {}}})");
    EXPECT_TRUE(MExtension::isChild(top, top.Find("A/B")));
    EXPECT_FALSE(MExtension::isChild(top, top.Find("B")));

    const auto& box = top.Require<BoxCollider>();
    // The turn lays the doubled side along z, so 0.9 is inside there but outside along x until 0.5
    // is added.
    EXPECT_TRUE(MExtension::IsClosed(box, {0, 0, 0.9}, Vec3(0), Vec3(0)));
    EXPECT_FALSE(MExtension::IsClosed(box, {0.9, 0, 0}, Vec3(0), Vec3(0)));
    EXPECT_TRUE(MExtension::IsClosed(box, {0.9, 0, 0}, Vec3(0.5), Vec3(0)));
}

}  // namespace
}  // namespace MCharacterController
