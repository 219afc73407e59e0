/*
 * Compares encryption with fixed results and checks that decryption restores the text or throws.
 */
#include "framework/data/RijndaelCryptography.h"
#include "support/TestApp.h"

namespace MySystem::RijndaelCryptography {
namespace {

TEST(RijndaelCryptography, AgreesWithAnIndependentImplementation) {
    TestApp app;
    // The expected strings depend on this salt as well as on the password; changing either changes
    // them.
    Assets::Provide("settings/cryptography", R"({"saltBytes": [1, 2, 3, 4, 5, 6, 7, 8]})");
    const std::array<const char*, 3> cases[] = {
        {"a", "secret", "d9oSQ58dT2KGlvJ0gJA5L8FLi9qNeJZSuVU7H+VGi8V="},
        {"0123456789abcdef0123456789abcdef", "",
         "0ZGs09EXpY82XCAUnKsTY5yNSZstwKle2jKOafOsQu9h68Kj0dI0c6/ueR505ge/pkRr/0Iq7a9bz7TthddJBg=="},
        {"Grüße, мир", "pässword", "lkthJYCIdQKrH9RZPKCXznJjsra3h+Nqus3ACMUeiKc="},
    };
    for (const auto& [plain, password, encrypted] : cases) {
        EXPECT_EQ(Encrypt(plain, password), encrypted);
        EXPECT_EQ(TDecrypt<std::string>(encrypted, password).Result(), plain);
        EXPECT_ANY_THROW(Decrypt(encrypted, "wrong"));
    }
    // Empty text gives an empty result, not an encrypted one.
    EXPECT_FALSE(Encrypt("", "secret"));
    // "AAAA" is valid Base64, but its three bytes are less than one cipher block of 16.
    for (const char* malformed : {"not Base64!!", "AAAA", "AA=A"})
        EXPECT_ANY_THROW(Decrypt(malformed, "")) << malformed;
}

}  // namespace
}  // namespace MySystem::RijndaelCryptography
