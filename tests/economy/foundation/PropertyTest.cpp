/*
 * Checks a value that may be a number, a string, a bool or a reference to an asset: how it
 * converts, calculates and compares, how it is saved, and how it loads and releases what it refers
 * to.
 */
#include "economy/foundation/Property.h"
#include "economy/foundation/TagInfoAsset.h"
#include "support/TestApp.h"

namespace GameCores {
namespace {

Property FromContent(const char* json) {
    Property property;
    FromJson(property, Json::Parse(json), "test", Reader::Rules::Content);
    return property;
}

TEST(Property, ConvertsAndCalculatesByItsKind) {
    // The left side decides the kind of the result, so an integer plus 2.6 is rounded to an
    // integer. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(Property(3) + 2.6, 6);
    EXPECT_EQ(Property(2.5) - 2, 0.5);
    EXPECT_EQ(Property("a") + true, "aTrue");
    EXPECT_EQ(Property(2.5).AsInt(), 2);
    EXPECT_EQ(Property(3.5).AsInt(), 4);
    EXPECT_TRUE(Property(1e-300).AsBool());
    EXPECT_NE(Property(1), Property(1.0));
    EXPECT_LT(Property(1), Property(1.5));
    // As doubles these two would be equal, so integers have to be compared as integers. NaN sorts
    // below every number tried here.
    EXPECT_LT(Property(INT64_MAX - 1), Property(INT64_MAX));
    EXPECT_EQ(Property(std::nan("")).CompareTo(-1e300), -1);

    // Both values are one past the largest that fits.
    EXPECT_THROW(Property(0x1p63).AsLong(), std::overflow_error);
    EXPECT_THROW(Property(int64_t{1} << 31).AsInt(), std::overflow_error);
    EXPECT_EQ(ErrorOf([] { Property("7").AsLong(); }),
              "Cannot cast this Property instance into an integer, because it contains a String value.");
    EXPECT_EQ(ErrorOf([] { Property(1) - true; }), "The property type \"Bool\" isn't supported.");
}

TEST(Property, IsSavedAsTheBitsOfItsValue) {
    EXPECT_EQ(ToJson(FromContent("1.0")), Json::Parse(R"({"PropertyType": 1,
        "CoalescedValueType": {"longValue": 4607182418800017408}, "StringValue": null})"));
    // The int fills the low 32 bits and the upper ones stay zero, so -1 reads as 2^32 - 1.
    EXPECT_EQ(CoalescedValueType(-1).longValue, 4294967295);
}

TEST(Property, LoadsItsAssetOnceForEveryCallerThatIsStillThere) {
    TestApp app;
    Assets::Provide("tag", R"({"name": "Rare TagInfo"})");
    const Object owner;
    std::vector<std::shared_ptr<TagInfoAsset>> loaded;
    const auto keep = [&](std::shared_ptr<TagInfoAsset> tag) { loaded.push_back(tag); };
    for (const char* json : {R"({"address": "tag"})", R"({"resource": "tag"})", R"({"address": "missing"})", "3"}) {
        FromContent(json).LoadAsync<TagInfoAsset>(owner, keep);
    }
    // The temporary owner is destroyed at the end of this statement, before the load can finish,
    // so its callback isn't run. Of the six loads, two deliver an asset, and it is the same one.
    FromContent(R"({"address": "tag"})").LoadAsync<TagInfoAsset>(Object(), keep);
    Property::CreateAssetAddressProperty("tag").LoadAsync<TagInfoAsset>(owner, keep);
    app.Frames(2);
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0], loaded[1]);
    EXPECT_EQ(loaded[0]->Name(), "Rare");
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("has no asset reference"));

    // Let go through its reference, the asset is read afresh by the next load; without a reference, nothing is.
    Property::CreateAssetAddressProperty("tag").ReleaseAsset();
    EXPECT_EQ(Assets::Load<TagInfoAsset>("tag"), loaded[0]);
    FromContent(R"({"address": "tag"})").ReleaseAsset();
    EXPECT_NE(Assets::Load<TagInfoAsset>("tag"), loaded[0]);

    const Property folder = Property::CreateAssetAddressProperty("economy");
    // Intersection keeps what both the folder and the address lead to, here a single asset.
    auto both = folder.AsAssetAddressLoadAsync<TagInfoAsset>("economy/tags/skill.json", MergeMode::Intersection, keep);
    ASSERT_TRUE(app.RunUntil([&] { return both.IsDone(); }));
    EXPECT_THAT(both.Result(), testing::ElementsAre(loaded.back()));
}

}  // namespace
}  // namespace GameCores
