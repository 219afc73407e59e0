/*
 * Loads small JSON templates and assets into described types and checks the resulting objects, the
 * error texts and the JSON written back. The fixture registers its types and provides its files
 * before each test body, since templates refer to both by name. Templates nest and override one
 * another, so most checks follow a reference or a value through several layers. The records test
 * needs no fixture and reads and writes a plain struct.
 */
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Templates.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The values include a negative one and a gap, so a name cannot be taken for an index into the
// list.
enum class Mood { Sulky = -1, Calm, Angry = 7 };

struct Trick {
    static void Describe(Type<Trick>& type) { type.Field("cost", &Trick::cost); }
    // Tricks are owned through pointers to this base, so deleting a Somersault needs the virtual
    // destructor, and the dynamic_cast below needs a polymorphic type.
    virtual ~Trick() = default;
    int cost = 0;
};

// It describes nothing itself; its "cost" comes from the description of Trick.
struct Somersault : Trick {};

struct Pet : Component {
    static void Describe(Type<Pet>& type) {
        type.Field("mood", &Pet::mood)
            .Field("age", &Pet::age)
            .Field("mate", &Pet::mate)
            .Field("tricks", &Pet::tricks)
            .Field("favourite", &Pet::favourite)
            .Field("fed", &Pet::fed)
            .Method("Grow", &Pet::Grow);
    }
    void Grow(int years) { age += years; }

    Mood mood = Mood::Calm;
    int age = 1;
    Ref<Pet> mate;
    std::vector<std::unique_ptr<Trick>> tricks;
    std::shared_ptr<const Trick> favourite;
    Event<int> fed;
};

struct Content : testing::Test {
    Content() {
        TypeRegistry::Global().Add<Pet>();
        TypeRegistry::Global().Add<Somersault>();
        Assets::Provide("tricks/cheap", R"({"type": "Somersault", "cost": 1})");
        Assets::Provide("tricks/dear", R"({"variantOf": "tricks/cheap", "cost": 9})");
        // "Kitten" is found although it lies below Basket, and "../.." leads from Kitten back to
        // the root. The root's event passes its own argument on to Grow, while the Kitten's event
        // is bound to a fixed 10.
        Assets::Provide("templates/pair",
                        R"({"Pet": {"mate": "Kitten", "fed": "Pet.Grow"}, "children": {"Basket": {"children": {
            "Kitten": {"Pet": {"mate": "../..", "age": 2, "favourite": "tricks/dear", "tricks": [{"type": "Somersault"}, {"cost": 3}],
                               "fed": {"call": "Pet.Grow", "argument": 10}}}}}}})");
    }
    TestApp app;
};

TEST_F(Content, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    Assets::Provide("templates/angry", R"({"template": "pair", "Pet": {"mood": "Angry"}})");
    // The key "Basket/Kitten" is a path to an object that the template already has, so its age is
    // overridden and no new child is made.
    const SceneObject& home = app.Spawn(R"({"children": {
        "Kitten": {"template": "pair"},
        "Two": {"template": "angry", "children": {"Basket/Kitten": {"Pet": {"age": 5}}}}}})");
    Pet &one = home.Child(0).Require<Pet>(), &two = home.Child(1).Require<Pet>();
    EXPECT_EQ(one.mood, Mood::Calm);
    EXPECT_EQ(two.mood, Mood::Angry);
    EXPECT_EQ(one.mate->age, 2);
    EXPECT_EQ(two.mate->age, 5);
    EXPECT_EQ(two.mate->mate, &two);
    // Both kittens name the same asset and must share one loaded object. Its cost is 9 because the
    // variant overrides the 1 of the cheap trick.
    EXPECT_EQ(one.mate->favourite, two.mate->favourite);
    EXPECT_EQ(one.mate->favourite->cost, 9);
    EXPECT_TRUE(dynamic_cast<Somersault*>(one.mate->tricks.at(0).get()));

    two.fed.Raise(3);
    two.mate->fed.Raise(3);
    // The root grows by the raised 3, from 1 to 4. Its mate ignores the 3 and grows by the bound
    // 10, from 5 to 15.
    EXPECT_EQ(std::pair(two.age, two.mate->age), std::pair(4, 15));

    const Pet& sibling = Instantiate(*two.mate);
    EXPECT_EQ(sibling.age, 5);
    EXPECT_EQ(sibling.mate, &two) << "a copy still finds what lies outside its original";
    EXPECT_FALSE(LoadTemplate("pair").IsActive());
}

TEST_F(Content, AFaultNamesTheFileAndThePlace) {
    // Each pair holds a faulty template and a part of the message it must cause. Some faults need
    // a second look: 3000000000 exceeds the 32-bit maximum of 2147483647, two copies of "pair"
    // make the name "Kitten" ambiguous, and the template that uses "bad" is itself provided as
    // "bad".
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"Pet\": }", "line 2"},
        {R"({"children": {"A": {"Dog": {}}}})", "/A/Dog: unknown type"},
        {R"({"Pet": {"size": 1}})", "/Pet: Pet has no field \"size\""},
        {R"({"Pet": {"age": 3000000000}})", "/Pet/age: 3000000000 is outside"},
        {R"({"Pet": {"mood": "Happy"}})", "not one of Sulky, Calm, Angry"},
        {R"({"Pet": {"tricks": [{}, {"cost": "x"}]}})", "/Pet/tricks[1]/cost: expected a whole number"},
        {R"({"Pet": {"tricks": [{"type": "Pet"}]}})", "not described as a Trick"},
        {R"({"Pet": {"mate": "Nobody"}})", "/Pet/mate: no object"},
        {R"({"Pet": {"fed": "Pet.Shrink"}})", "no method \"Shrink\""},
        {R"({"Pet": {"favourite": "../../etc/passwd"}})", "no such content file"},
        {R"({"Pet": {"mate": "Kitten"}, "children": {"A": {"template": "pair"}, "B": {"template": "pair"}}})",
         "could be"},
        {R"({"children": {"A": {"template": "bad"}}})", "contains itself"},
        {R"({"template": "pair", "children": {"Box/Kitten": {}}})", "no child \"Box\""},
        {R"({"layer": "Attic"})", "unknown layer"},
    };
    for (const auto& [json, expected] : cases) {
        // The same path is provided anew for each case, so no earlier content of it may linger.
        Assets::Provide("templates/bad", json);
        EXPECT_THAT(ErrorOf([] { Instantiate("bad"); }), AllOf(HasSubstr("templates/bad.json"), HasSubstr(expected)));
    }
}

struct Diary {
    static void Describe(Type<Diary>& type) {
        type.Field("ticks", &Diary::ticks)
            .Field("weight", &Diary::weight)
            .Field("days", &Diary::days)
            .Field("moods", &Diary::moods)
            .Field("note", &Diary::note);
    }
    int64_t ticks = 0;
    float weight = 0;
    // Starts with one element, so that the test can tell appending from replacing: reading [2]
    // gives [1,2].
    std::vector<int> days{1};
    OrderedMap<Mood, Mood> moods;
    std::optional<std::string> note;
};

TEST(Records, AreWrittenExactlyAndFilledLeniently) {
    Diary diary;
    // Under the record rules "TICKS" matches "ticks" whatever its case and the unknown "x" is
    // skipped. The largest 64-bit integer must survive exactly, which a detour through a double
    // would spoil.
    FromJson(
        diary,
        Json::Parse(R"({"TICKS": 9223372036854775807, "weight": 0.1, "days": [2], "moods": {"Angry": -1}, "x": 1})"),
        "", Reader::Rules::Record);
    EXPECT_EQ(ToJson(diary).ToText(),
              R"({"ticks":9223372036854775807,"weight":0.1,"days":[1,2],"moods":{"Angry":-1},"note":null})");
    EXPECT_EQ(Json::Parse(R"({"a": [1.0, []], "b": "я\n"})").ToIndentedText(),
              "{\n  \"a\": [\n    1.0,\n    []\n  ],\n  \"b\": \"я\\n\"\n}");
    // A lone 0xFF byte is not valid UTF-8, yet the text written for it must still parse.
    EXPECT_NO_THROW(Json::Parse(Json("\xff").ToText()));
    // Nesting this deep must end in an EngineError and not exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), EngineError);
}

}  // namespace
}  // namespace Engine
