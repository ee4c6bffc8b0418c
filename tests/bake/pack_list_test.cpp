/*
 * Feeds small pack lists to the parser and checks that each mistake is refused with a message that
 * names it. PackOf and Parse build a list that is valid by default, so a case changes just the
 * part it is about.
 */
#include "bake/packs/pack_list.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const std::string PICTURES =
    R"({"lake": {"title": "Lake", "file": "lake.jpg", "author": "A", "licence": "CC0",
                                          "source": "S", "crop": {"x": 0.4}, "tags": []}})";

json PackOf(const std::string& folder, const std::vector<std::string>& pictures = {"lake"}) {
    return {{"folder", folder}, {"title", folder}, {"pictures", pictures}, {"tags", json::array()}};
}

// The daily list gets one picture for each of the days, so 30 makes it one short of the 31 that
// the parser asks for.
bake::PackList Parse(const std::vector<json>& packs, int days = 31) {
    const json category{{"id", "1"}, {"name", "Nature"}, {"packs", packs}};
    const json list{{"categories", json::array({category})},
                    {"daily", std::vector<std::string>(days, "lake")},
                    {"banners", json::array()},
                    {"home", json::array()},
                    {"themes", json::array()}};
    return bake::PackList::Parse(PICTURES, list.dump());
}

TEST(PackList, NamesAMistakeThatWouldOnlyShowInTheGame) {
    EXPECT_NO_THROW(Parse({PackOf("Sea"), PackOf("Lakes")}));

    // "Sea" is refused beside "Seasons" because one name begins with the other; "Sea" and "Lakes"
    // pass above. A missing premium pack is no error for Parse itself, so that case has to call
    // PremiumDays.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {
             Parse({PackOf("Sea"), PackOf("Seasons")});
         },
         "begin with Sea"},
        {[] { Parse({PackOf("Sea_Life")}); }, "Sea_Life"},
        {[] { Parse({PackOf("Sea", {"pond"})}); }, "unknown picture: pond"},
        {[] { Parse({PackOf("Sea", {})}); }, "no pictures in Sea"},
        {[] { Parse({PackOf("Sea")}, 30); }, "31 daily"},
        {[] { Parse({PackOf("Sea")}).PremiumDays(); }, "premium"},
    };
    for (const auto& [parse, message] : cases) {
        EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
