// The expected values come from the openssl and sha1sum commands.
#include "core/utility/cipher.h"

#include "core/date_time.h"
#include "core/device_test.h"
#include "core/utility.h"

namespace quillory {
namespace {

TEST(Cipher, AgreesWithOpenssl) {
    // The accented letter takes two bytes in UTF-8, so the text has 25 characters but 26 bytes.
    // Code that counted characters would lose the end.
    const std::string text = "Corners first, café later";
    const std::pair<int, const char*> cases[] = {{256, "OKcqq+oKoSmiv5s8XXrIe6bzB2+mNUTRyMoYFiKEAOk="},
                                                 {128, "kAIbCpWljgvMoEPrwHtDMZ0w6Mf8WcuAI0g+bss8RU0="}};
    for (const auto& [bits, cipher] : cases) {
        EXPECT_EQ(Utility::Encript(text, "passwordX", "saltsalt", "SHA1", 2, "0123456789abcdef", bits),
                  cipher);
        EXPECT_EQ(Utility::Decript(cipher, "passwordX", "saltsalt", "SHA1", 2, "0123456789abcdef", bits),
                  text);
    }
    // Text that is not Base64 must throw, not come back as an empty or garbled result.
    EXPECT_THROW(Utility::Decript("%%", "passwordX", "saltsalt", "SHA1", 2, "0123456789abcdef", 256),
                 std::runtime_error);
}

TEST(Cipher, TheCacheHashNeverChanges) {
    // This is not the plain SHA-1 of "abc", which begins with a9993e36, so a standard digest
    // cannot replace this function.
    EXPECT_EQ(Utility::SHA1_Sum("abc"), "7a534d07b5a5d4636ce17f1309c68e45d21c1c33");
}

using RequestSignature = DeviceTest;

TEST_F(RequestSignature, AgreesWithOpenssl) {
    Relaunch({},
             {{"BUCKET", "packs"}, {"AWS_ACCESS_KEY_ID", "ID"}, {"AWS_SECRET_ACCESS_KEY", "test-secret"}});
    // Relaunch builds a new device, so the clock is set after it. The 120 does not shift the
    // signed date, which still reads 09:08:07 GMT.
    device->SetClock(DateTime(2017, 5, 3, 9, 8, 7).UnixMilliseconds(), 120);

    const platform::Properties expected{{"x-amz-date", "Wed, 03 May 2017 09:08:07 GMT"},
                                        {"Authorization", "AWS ID:q/s/VZaSosOEfI3Z5diV/o39WB0="}};
    EXPECT_EQ(Utility::GetS3HeaderForWWWRequest("Nature/images.zip"), expected);
    EXPECT_TRUE(Utility::GetS3HeaderForWWWRequest("").empty());
}

}  // namespace
}  // namespace quillory
