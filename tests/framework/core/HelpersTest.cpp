/*
 * Exercises the small helpers of the framework one by one: singletons, versions, lists, text,
 * dates, dictionaries and pools. The singleton tests create real components and run frames, since
 * registration and destruction follow the life of scene objects. The others mostly compare a
 * result with a worked value, including input that is out of range or does not parse.
 */
#include "framework/core/ADontDestroySingleton.h"
#include "framework/core/ExtList.h"
#include "framework/core/ExtQuery.h"
#include "framework/core/ExtString.h"
#include "framework/core/PlatformUtilities.h"
#include "framework/core/Pool.h"
#include "framework/core/Pools.h"
#include "framework/core/SerializedDictionary.h"
#include "framework/data/IData.h"
#include "support/TestApp.h"

namespace MySystem {
namespace {

using testing::ElementsAre;

// One component for both singleton bases: the base is a parameter and receives the finished type.
// `wakings` shows whether an instance was taken as the singleton.
template <template <class> class Base>
struct Manager : Base<Manager<Base>> {
    void Initialize() override {}
    void LateAwake() override { ++wakings; }
    int wakings = 0;
};

TEST(Singleton, TheFirstRegistersAndALaterOneIsLeftAlone) {
    TestApp app;
    using Plain = Manager<ASingleton>;
    const auto create = [] { return Ref<Plain>(SceneObject::Create("Manager").AddComponent<Plain>()); };
    const Ref<Plain> first = create(), second = create();
    app.Frames();
    EXPECT_EQ(first->wakings, 1);
    EXPECT_EQ(second->wakings, 0);
    // Destroying the one that never registered must not clear the instance.
    second->Owner().Destroy();
    app.Frames();
    EXPECT_EQ(Plain::Instance(), first);

    first->Owner().Destroy();
    app.Frames();
    EXPECT_FALSE(Plain::Instance());
    // Once the place is free a new one registers as it is created, before a frame runs.
    EXPECT_EQ(create()->wakings, 1);
}

TEST(Singleton, ALaterPersistentOneDestroysItsObject) {
    TestApp app;
    using Kept = Manager<ADontDestroySingleton>;
    const Ref<Kept> first = SceneObject::Create("First").AddComponent<Kept>();
    // Refers to the object, not the component, so that it turns empty when the whole object is
    // destroyed.
    const Ref<SceneObject> second = SceneObject::Create("Second").AddComponent<Kept>().Owner();
    app.Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Kept::Instance(), first);
    EXPECT_FALSE(first->IsQuitting());
}

TEST(Version, ComparesPartByPartAndWhatDoesNotParseAsEqual) {
    // Parts compare as numbers, so 9 comes before 10, and a missing part comes before a zero. Text
    // with fewer than two or more than four parts, a negative part or one too large gives 0, the
    // same as equal versions.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0.9", "1.0.10", -1},
        {"1.2", "1.2.0", -1},
        {"2.0", "1.9.9.9", 1},
        {"1.0", "1.0", 0},
        {"", "1.0", 0},
        {"7", "1.0", 0},
        {"2.", "1.0", 0},
        {"2.-1", "1.0", 0},
        {"2.0.0.0.0", "1.0", 0},
        {"2.0", "beta", 0},
        {"2.99999999999", "1.0", 0},
    };
    for (const auto& [own, other, expected] : cases) {
        IVersion record;
        record.SetVersion(own);
        EXPECT_EQ(ExtIVersion::CompareTo(&record, other), expected) << own << " against " << other;
    }
}

TEST(ExtList, ReordersAndIgnoresIndicesOutsideTheList) {
    std::vector list{1, 2, 3, 4, 5};
    // Moves an item rather than swapping two: 2 3 4 1 5, then 2 5 3 4 1. Index 5 is past the end
    // and changes nothing.
    ExtList::Arrange(list, 0, 3);
    ExtList::Arrange(list, 4, 1);
    ExtList::Arrange(list, 0, 5);
    EXPECT_THAT(list, ElementsAre(2, 5, 3, 4, 1));
    // The last item fills the gap, giving 1 5 3 4; the next call closes the gap in order and
    // leaves 1 3 4.
    ExtList::RemoveSwapAt(list, 0);
    ExtList::RemoveArrangeAt(list, 1);
    ExtList::RemoveSwapAt(list, -1);
    EXPECT_THAT(list, ElementsAre(1, 3, 4));
}

TEST(Texts, AreEscapedAndClippedByCharacter) {
    // A blank key and a key without values are left out, and a key with two values is repeated. é
    // becomes its two UTF-8 bytes.
    EXPECT_EQ(ExtQuery::ToQueryString({{" ", {"0"}}, {"a", {"1", "2"}}, {"c", {}}, {"b", {"x y&é"}}}),
              "a=1&a=2&b=x%20y%26%C3%A9");
    // Each of these letters takes two bytes, so cutting by bytes would leave only one.
    EXPECT_EQ(ExtString::ClipLength("мир!", 2), "ми");
    EXPECT_EQ(ExtString::ClipLength("ab", 5), "ab");
}

TEST(PlatformUtilities, ReadsOnlyTheExactDateForm) {
    using namespace PlatformUtilities;
    // The day comes first: this is the first of May.
    EXPECT_EQ(ParseDateTime("01/05/2024 10:20:30"), DateTime::FromCalendar({2024, 5, 1, 10, 20, 30}));
    for (const char* text : {"1/5/2024 10:20:30", "30/02/2024 10:20:30", "01-05-2024 10:20:30", ""}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

TEST(SerializedDictionary, PairsUpItsTwoLists) {
    Serialized::SerializedDictionary<std::string, int> map;
    // The later value of a repeated key wins, and "c" has no value to pair with, so it is dropped.
    FromJson(map, Json::Parse(R"({"keyData": ["a", "b", "a", "c"], "valueData": [1, 2, 3]})"), "test",
             Reader::Rules::Content);
    EXPECT_EQ(ToJson(map), Json::Parse(R"({"a": 3, "b": 2})"));
}

TEST(Pool, AHandleGivesItsObjectBackOnce) {
    int created = 0, taken = 0;
    Pool<int> pool([&] { return ++created; });
    // The handle is disposed and then destroyed. Had it given 1 back twice, the last Get would
    // return 1 again instead of creating 2.
    pool.Get(taken).Dispose();
    EXPECT_EQ(pool.Get(), taken);
    EXPECT_EQ(pool.Get(), 2);
}

TEST(Pools, ABuilderComesBackEmptyWithItsRoom) {
    Pools::PoolStringBuilder().Release(std::string(500, 'x'));
    const std::string builder = Pools::PoolStringBuilder().Get();
    EXPECT_EQ(builder, "");
    EXPECT_GE(builder.capacity(), 500);
}

TEST(DeactiveEditorObject, KeepsOnlyATaggedObjectOff) {
    TestApp app;
    SceneObject& guide = app.Spawn(R"({"tag": "EditorOnly", "DeactiveEditorObject": {}})");
    EXPECT_FALSE(guide.IsActiveSelf());
    // Switching the object on by hand is undone at once, without a frame.
    guide.SetActive(true);
    EXPECT_FALSE(guide.IsActiveSelf());
    EXPECT_TRUE(app.Spawn(R"({"DeactiveEditorObject": {}})").IsActiveSelf());
}

}  // namespace
}  // namespace MySystem
