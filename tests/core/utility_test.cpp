/*
 * Checks the small helpers for texts, numbers, screens, clocks, links and events. The text and
 * number tests are plain tables of input and expected result. The others need a simulated device:
 * they set its screen or clock, relaunch where a value has to be read afresh or kept, and read its
 * journal to see what left the game.
 */
#include "core/utility.h"

#include <set>
#include <tuple>

#include "core/device_test.h"
#include "core/links.h"
#include "services/device_storage_info.h"

namespace quillory {
namespace {

using namespace Utility;
using Services = DeviceTest;

TEST(Texts, ClampsAtWordsAndCountsCharacters) {
    // At 10 the cut falls inside "eleven", so the whole word goes, while a single word that is too
    // long is cut at the limit. Runs of spaces shrink to one. The limit counts UTF-16 units: three
    // "é" fit into 3, but the emoji takes two units and would be split after "ab", so it is left
    // out.
    const std::tuple<const char*, int, const char*> cases[] = {{"one two eleven", 10, "one two"},
                                                               {"one two", 7, "one two"},
                                                               {"  one   two ", 20, "one two"},
                                                               {"abcdefghijklmnopqrst", 5, "abcde"},
                                                               {"   ", 5, ""},
                                                               {"éééééé", 3, "ééé"},
                                                               {"ab🧩cd", 3, "ab"}};
    for (const auto& [text, size, clamped] : cases) EXPECT_EQ(GetTextWithClamp(text, size), clamped);
}

TEST(Texts, BytesAreLittleEndianUtf16) {
    // The length is given because the bytes contain zeros, which would otherwise end the string.
    // The emoji is the surrogate pair D83E DDE9, each half with its low byte first.
    const std::string bytes("A\0\xE9\0\x3E\xD8\xE9\xDD", 8);
    EXPECT_EQ(GetBytes("Aé🧩"), bytes);
    // The odd ninth byte is half a unit and is dropped.
    EXPECT_EQ(GetString(bytes + "x"), "Aé🧩");
}

TEST(Numbers, RoundUpToAStep) {
    // The fraction goes before the rounding: 10.5 becomes 10, already a multiple of 5, and not 15.
    // A step of 0 only drops the fraction and must not divide.
    const std::tuple<float, int, int> cases[] = {
        {7.5f, 5, 10}, {10, 5, 10}, {11, 5, 15}, {10.5f, 5, 10}, {7.9f, 0, 7}};
    for (const auto& [value, step, rounded] : cases) EXPECT_EQ(RoundUp(value, step), rounded) << value;
}

TEST_F(Services, AUserIdIsNotOneCharacterRepeated) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const std::string id = CreateRandomUserId();
        ASSERT_EQ(id.size(), 6u);
        EXPECT_GT(std::set(id.begin(), id.end()).size(), 2u) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(Services, OnlyAWideTabletIsHD) {
    // The last screen is neither a phone nor HD, so one answer cannot be derived from the other.
    const std::tuple<platform::Screen, bool, bool> cases[] = {{{1920, 1080, 420}, true, false},
                                                              {{2560, 1600, 240}, false, true},
                                                              {{1536, 1024, 160}, false, true},
                                                              {{1500, 800, 160}, false, false}};
    for (const auto& [screen, phone, hd] : cases) {
        Relaunch(screen);
        EXPECT_EQ(IsPhoneScreen(), phone) << screen.width;
        EXPECT_EQ(IsHDDevice(), hd) << screen.width;
    }
}

TEST_F(Services, TheFirstTimeZoneOffsetIsKeptForGood) {
    const DateTime server(2024, 6, 1, 22, 0, 0);
    device->SetClock(0, 330);
    // The offset is in minutes: 330 is five and a half hours, which takes 22:00 to 3:30 on the
    // next day.
    EXPECT_EQ(GetCurrentLocalDateTime(server), DateTime(2024, 6, 2, 3, 30, 0));

    Relaunch();
    device->SetClock(0, -60);
    // With the new offset of -60 this would be 21:00; the first offset was stored and outlives the
    // relaunch.
    EXPECT_EQ(GetCurrentLocalDateTime(server), DateTime(2024, 6, 2, 3, 30, 0));
}

TEST_F(Services, OnlyWebStoreAndMailLinksAreOpened) {
    for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", "javascript:alert(1)", ""})
        OpenLink(link);
    EXPECT_TRUE(device->journal.empty());

    // The scheme is matched without regard to case. Each of the four links leaves one journal
    // entry.
    for (const char* link : {"http://a", "HTTPS://a", "market://details?id=a", "mailto:a@b"}) OpenLink(link);
    EXPECT_EQ(device->journal.size(), 4u);
}

TEST_F(Services, PlayerEventsReachTwoServicesAndDiagnosticsOne) {
    QLAnalytics::SearchForKeywords("sea", 0);
    QLDeviceStorageInfo::DebugMessage("unsent", "what", "detail");

    using platform::Properties;
    // The search leaves two entries, one for each service, and the diagnostic message one.
    ASSERT_EQ(device->journal.size(), 3u);
    EXPECT_EQ(device->journal[1].details,
              (Properties{{"Search String", "sea"}, {"Number of Packs Found", "0"}, {"service", "engine"}}));
    EXPECT_EQ(device->journal[2].details,
              (Properties{{"Message", "what"}, {"Param", "detail"}, {"service", "product"}}));
}

}  // namespace
}  // namespace quillory
