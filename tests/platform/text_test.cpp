/*
 * Checks the digests, the cipher, Base64 and the Unicode helpers against fixed values, and that
 * ill-formed input is refused or mended as each function promises.
 */
#include <gtest/gtest.h>

#include "platform/crypto.h"
#include "platform/unicode.h"

namespace platform {
namespace {

// The expected values come from the openssl command: md5, sha1, sha1 -hmac and enc -a.
constexpr const char* TEXT = "Café au lait, please";

TEST(Crypto, DigestsAgreeWithOpenssl) {
    EXPECT_EQ(ToHex(Md5(TEXT)), "77719b6d0aadf7f9f298413184a51b1f");
    EXPECT_EQ(ToHex(Sha1(TEXT)), "b7eb14b31ca24927114b0e7f2ae230adf97e5c44");
    EXPECT_EQ(ToHex(HmacSha1("secret", TEXT)), "f06fa2a2f592a4158c9e4021239972562f8f6910");
    EXPECT_EQ(ToHex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Crypto, CipherAgreesWithOpensslAndRefusesNonsense) {
    const std::string key = "0123456789abcdef";
    const std::string vector = "fedcba9876543210";
    const std::string cipher = AesEncrypt(key, vector, TEXT);
    EXPECT_EQ(ToBase64(cipher), "AYrcYicsNPdsW9IgC6bAikbubgcPCBw9fgLoZJD28vQ=");
    // The doubled key has 32 bytes, so the length of the key selects the stronger cipher.
    EXPECT_EQ(AesDecrypt(key + key, vector, *FromBase64("FFJSjA+9f4maUi5w+xp20SUXBkratEWHGB91krP7iQ8=")),
              TEXT);

    EXPECT_THROW(AesEncrypt("short", vector, TEXT), std::runtime_error);
    EXPECT_THROW(AesEncrypt(key, "short", TEXT), std::runtime_error);
    // The text's 21 bytes are padded to 32. Without its first byte the cipher no longer fills
    // whole blocks of 16. The line below has a key of the right length but the wrong value.
    EXPECT_THROW(AesDecrypt(key, vector, cipher.substr(1)), std::runtime_error);
    EXPECT_THROW(AesDecrypt(vector, vector, cipher), std::runtime_error);
}

TEST(Base64, ReadsOnlyWholeGroups) {
    for (const char* bytes : {"", "a", "ab", "abc", "\xff\xfe\xfd\xfc"})
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    EXPECT_EQ(FromBase64("YWJj\r\nZA==\n"), "abcd");
    // Rejects groups cut short, too much padding, anything after padding, and characters outside
    // the standard alphabet.
    for (const char* text : {"YQ", "YQ=", "Y===", "YQ=a", "YQ==YQ==", "Y!Q=", "YWJj----"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Unicode, ConvertsAndMendsIllFormedText) {
    EXPECT_EQ(ToUtf16("é🧩"), u"é🧩");
    EXPECT_EQ(ToUtf8(u"é🧩"), "é🧩");
    EXPECT_EQ(ToUtf8(U'🧩'), "🧩");
    EXPECT_EQ(ToUtf16({}), u"");
    EXPECT_EQ(ToUtf16("a\xff"), u"a\uFFFD");
    // A lone surrogate and the first value past the end of Unicode both become the replacement
    // character.
    EXPECT_EQ(ToUtf8(char32_t{0xD800}), "\uFFFD");
    EXPECT_EQ(ToUtf8(char32_t{0x110000}), "\uFFFD");
}

TEST(Unicode, FoldsCaseAndAccents) {
    // The signs @ and [ sit just outside A to Z, as ` and { do for a to z, so a range one too wide
    // would change them.
    EXPECT_EQ(ToLower("@AZ[ ÎLE"), "@az[ île");
    EXPECT_EQ(ToLower("@AZ["), "@az[");
    EXPECT_EQ(ToUpper("`az{"), "`AZ{");
    EXPECT_EQ(ToUpper("crème"), "CRÈME");
    // Covers an accent within the letter and one that follows it. Ø has no separate accent to
    // lose, and the Korean syllable must come out whole even if it is taken apart on the way.
    EXPECT_EQ(RemoveDiacritics("Café Cafe\u0301 Øre 한🧩"), "Cafe Cafe Øre 한🧩");
}

}  // namespace
}  // namespace platform
