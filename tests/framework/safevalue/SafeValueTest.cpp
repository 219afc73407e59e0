/*
 * Checks that protected values survive encoding, re-encoding and loading. Values are built
 * directly or read from JSON through Loaded, then compared with the plain value. For saved
 * records, the capitalised Value member decides the result, whatever the encoded parts beside it
 * say.
 */
#include "framework/safevalue/SafeValue.h"
#include "support/TestApp.h"

namespace MySystem {
namespace {

template <class Safe>
Safe Loaded(const char* json) {
    Safe value;
    FromJson(value, Json::Parse(json), "test", Reader::Rules::Record);
    return value;
}

TEST(SafeValue, DecodesWhatWasEncodedUnderAnyKey) {
    TestApp app;
    // Repeated so that the values meet many different keys.
    for (int attempt = 0; attempt < 200; ++attempt) {
        for (const int plain : {INT32_MIN, -38, 0, 1, INT32_MAX}) ASSERT_EQ(SafeInt(plain).Value(), plain);
        for (const int64_t plain : {INT64_MIN, -1L, INT64_MAX}) ASSERT_EQ(SafeLong(plain).Value(), plain);
        for (const float plain : {-0.5f, 0.f, 1.f, 74.f, 1234.5f}) ASSERT_EQ(SafeFloat(plain).Value(), plain);
        // The integers and floats must return exactly, but this double may differ by 1e-9, about
        // eight steps between neighbouring doubles of that size.
        ASSERT_NEAR(SafeDouble(-1e6 - 0.1).Value(), -1e6 - 0.1, 1e-9);
        ASSERT_TRUE(SafeBool(true));
        ASSERT_FALSE(SafeBool(false));
        ASSERT_FALSE(SafeBool().Value());
    }
}

TEST(SafeValue, ReEncodingChangesOnlyTheKey) {
    TestApp app;
    SafeLong value = 300;
    // The initialisers run from left to right, so the first snapshot is taken before the key
    // changes.
    const Json before = ToJson(value), after = ToJson(value.ReEncode());
    EXPECT_NE(after.At("protectionKey"), before.At("protectionKey"));
    EXPECT_EQ(value, 300);
}

TEST(SafeValue, TheSavedValueHoldsWhateverTheSavedPartsAre) {
    TestApp app;
    EXPECT_EQ(Loaded<SafeInt>(R"({"isInitialized": true, "value": 1, "value_EncodeInteger": 2147483647,
        "value_EncodeFractional": -5, "protectionKey": -2147483648, "IsInitialized": true, "Value": 42})"),
              42);
    // Float arithmetic with a key of 1e30 would swallow 0.5, so the result has to come from the
    // saved Value.
    EXPECT_EQ(Loaded<SafeFloat>(R"({"protectionKey": 1e30, "IsInitialized": true, "Value": 0.5})"), 0.5f);
    EXPECT_FALSE(Loaded<SafeBool>(R"({"value_Encode": 0, "protectionKey": 0, "IsInitialized": true, "Value": false})"));
    EXPECT_FALSE(Loaded<SafeBool>(R"({"isInitialized": true, "value": false, "value_Encode": 0, "protectionKey": 0})"));
    EXPECT_TRUE(Loaded<SafeBool>(R"({"protectionKey": 2147483647, "IsInitialized": true, "Value": true})"));
}

}  // namespace
}  // namespace MySystem
