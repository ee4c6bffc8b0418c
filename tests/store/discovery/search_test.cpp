/*
 * Checks how the store's search and its related-pack lists score packs. Typed text is cut into
 * words, the words are matched against names and tags, and the points of a pack add up in a
 * ScoreTable. The first two tests call the word splitter and the name scorer directly; the others
 * fill a small catalogue with Stock and compare the results in order, so a changed ranking fails
 * as surely as a changed score.
 */
#include <algorithm>

#include "platform/unicode.h"
#include "store/discovery/catalogue_stage.h"
#include "store/discovery/related_packs.h"
#include "store/discovery/search_controller.h"

namespace quillory {
namespace {

using Scores = std::vector<std::pair<std::string, Points>>;

Scores Listed(const ScoreTable& table) {
    Scores scores;
    for (const auto& [id, points] : table.Entries()) scores.emplace_back(id, points);
    return scores;
}

class Search : public CatalogueStage {
protected:
    static Scores All(const std::string& text) {
        return Listed(QLSearchController::SearchAllSubcategories(Utility::GetSearchArray(text)));
    }
    static Scores Owned(const std::string& text) {
        return Listed(QLSearchController::SearchOwnedSubcategories(Utility::GetSearchArray(text)));
    }
    static Ids Related(const std::string& id) {
        return IdsOf(
            Utility::GetSubcategoriesForRecommendation(Director().MetaDataModel->GetSubcategoryWithId(id)));
    }
};

TEST(SearchWords, AreLowerCaseSingularAndWithoutDiacritics) {
    EXPECT_EQ(Utility::GetSearchArray(" Cats,boxes  trees, Glass bus CRÈME étés ôts"),
              (Words{"cat", "box", "tre", "glass", "bus", "creme", "ete", "ots"}));
    EXPECT_EQ(Utility::GetSearchArray(" , ,"), Words{});
    // For recommendations the text stays one phrase, trimmed even of a no-break space. Blank text
    // gives one empty word here, where GetSearchArray gives no words.
    EXPECT_EQ(Utility::GetSearchArrayForRecommendation("\u00A0Old Boats\t"), Words{"old boat"});
    EXPECT_EQ(Utility::GetSearchArrayForRecommendation("  "), Words{""});
}

TEST(NamePoints, GoToOccurrencesThatBeginAWord) {
    // A whole word earns 300. A match that merely begins a longer word earns 300 * word length /
    // name length, rounded down and counted in UTF-16 units: "cats 🐈" has 7, so 300 * 3 / 7 = 128.
    // Matches may overlap, hence 600 for "a a" in "a a a".
    const struct {
        std::u16string_view word, name;
        Points points;
    } cases[] = {
        {u"cat", u"cute cat", 300}, {u"cat", u"cute cats", 100}, {u"cat", u"cat and cat", 600},
        {u"cat", u"bobcat", 0},     {u"cat", u"top-cat", 0},     {u"cat", u"", 0},
        {u"aa", u"aaa", 200},       {u"a a", u"a a a", 600},     {u"a ab", u"a a ab", 300},
        {u"cat", u"cats 🐈", 128},
    };
    for (const auto& [word, name, points] : cases)
        EXPECT_EQ(StringSearcher::kmp_search(word, name), points) << platform::ToUtf8(name);
}

TEST_F(Search, AddsNamesAndTagsAndKeepsWhatIsAboveTenPoints) {
    // For "cat", a tag that begins with it earns 20 * 3 / tag length, and a picture tag 4 * 3 /
    // tag length. So "Cats" gives 15, "pictured" 4 + 4 + 3 = 11, and "named" 100 for its name plus
    // 20. "catalogue" gives 6 and "cattle" exactly 10, too few to be listed.
    Stock({{"tagged", "Pets", {"Cats"}},
           {"weak", "Books", {"catalogue"}},
           {"ten", "Cows", {"cattle"}},
           {"pictured", "Farm", {}, {"cat", "cat", "cats", "dog"}},
           {"named", "Cute Cats", {"cat"}},
           {"builtIn", "Cat", {}, {}, "isLocal"},
           {"daily", "Cat", {}, {}, "isDailyFree"},
           {"premium", "Cat", {}, {}, "isPremium"},
           {.id = "draft", .name = "Cat", .status = "Draft"},
           {"stock", "Stock", {"free photos", "free images", "royalty free"}}});

    EXPECT_EQ(All("Cats"), (Scores{{"builtIn", 300}, {"named", 120}, {"tagged", 15}, {"pictured", 11}}));
    // By length alone "free photos" and "free images" would bring 7 + 7 points for one "free",
    // enough to be listed, so such tags must earn nothing.
    EXPECT_EQ(All("free free free royalty"), Scores{});
    // A lone combining accent is empty once stripped, and an empty word would begin any tag.
    EXPECT_EQ(All(", \u0301"), Scores{});
}

TEST_F(Search, FindsAccentedNamesAndTagsHoweverTheyAreTyped) {
    Stock({{"named", "Café"}, {"tagged", "Paris", {"café"}}}, {"named", "tagged"});
    for (const char* text : {"Café", "cafe", "CAFE\u0301"}) {
        EXPECT_EQ(All(text), (Scores{{"named", 300}, {"tagged", 20}})) << text;
        EXPECT_EQ(Owned(text), All(text)) << text;
    }
}

TEST_F(Search, BreaksTiesByWhoScoredFirstInTheCataloguesPresentOrder) {
    std::vector<PackSketch> packs;
    packs.reserve(22);
    for (int number = 0; number < 21; ++number) packs.push_back({std::to_string(number), "Owl"});
    packs.push_back({"fox", "Fox"});
    Stock(packs);
    // Twenty-one packs tie at 300 but twenty are listed, so "20" falls off the end.
    ASSERT_EQ(All("owl").size(), 20u);
    EXPECT_EQ(All("owl").back().first, "19");
    // The first word is scored over the whole catalogue before the second, so "fox" leads although
    // it is stocked last.
    EXPECT_EQ(All("fox owl").front().first, "fox");

    std::ranges::reverse(Director().MetaDataModel->_subCategoryModelList);
    EXPECT_EQ(All("owl").front().first, "20");
}

TEST_F(Search, OnMyPacksCoversOwnedAndBuiltInPacksWithTagsAsStored) {
    Stock({{"other", "Owl"},
           {"builtIn", "Owl", {}, {}, "isLocal"},
           {"both", "Owl", {}, {}, "isLocal"},
           {"capitals", "Birds", {"Owl"}},
           {"mine", "Owl"}},
          {"gone", "capitals", "mine", "both"});
    // "both" is owned and built in and scores for each, 300 + 300. In a tie owned packs precede
    // built-in ones, "gone" is passed over, and the tag "Owl" does not answer to "owl".
    EXPECT_EQ(Owned("owl"), (Scores{{"both", 600}, {"mine", 300}, {"builtIn", 300}}));
}

TEST_F(Search, RelatesThreePacksAboveAHundredPointsThatThePlayerCouldGet) {
    const std::vector<std::string> fiveSeas(5, "sea");
    Stock({{"self", "Boats", {" Sea ", "old town", "free photos"}},
           {"byTag", "Old Town"},
           {"hundred", "Waves", fiveSeas},
           {"byName", "Boat"},
           {"best", "Sea Boat"},
           {"fourth", "Waves", fiveSeas, {"sea"}},
           {"owned", "Sea Boat"},
           {"builtIn", "Sea Boat", {}, {}, "isLocal"},
           {"stock", "Free Photo"}},
          {"owned"});
    // "best" has 600. "hundred" has 5 * 20 = 100, which is not above the limit, and "fourth" has
    // 104 but finds the three places taken.
    EXPECT_EQ(Related("self"), (Ids{"best", "byName", "byTag"}));
    EXPECT_EQ(Related("stock"), Ids{});

    Director().UserModel->userStateModel.packIds = {"gone", "self"};
    EXPECT_EQ(IdsOf(Utility::GetSubcategoriesForRecommendedForYou()),
              (Ids{"best", "owned", "byName", "byTag", "fourth"}));
}

TEST_F(Search, ScoresAsAWalkOverEveryTagWould) {
    const std::vector<std::string> pool = {"a",          "ab", "abc", "Ab",    "àb",
                                           "abcdefghij", "b",  "ba",  "ab ba", "😀a"};
    const auto some = [&](int most) {
        std::vector<std::string> tags(static_cast<std::size_t>(RandomRange(0, most)));
        for (std::string& tag : tags)
            tag = pool[static_cast<std::size_t>(RandomRange(0, static_cast<int>(pool.size())))];
        return tags;
    };
    std::vector<PackSketch> packs;
    packs.reserve(60);
    // Numbers 50 to 59 repeat the ids 0 to 9, so two packs add to one total.
    for (int number = 0; number < 60; ++number)
        packs.push_back({std::to_string(number % 50), number % 7 ? "Plain" : "Abc ba", some(3), some(6)});
    Stock(packs);

    const Words words = {"b", "abcd", "a", "😀", "ab"};
    const auto wide = [](const std::string& text) {
        return platform::ToUtf16(platform::RemoveDiacritics(text));
    };
    ScoreTable walked;
    for (const std::string& text : words) {
        const std::u16string word = wide(text);
        for (const PackSketch& pack : packs) {
            const auto addTags = [&](const std::vector<std::string>& tags, std::size_t weight) {
                for (const std::string& tag : tags) {
                    // Whole-number division can give 0, as 4 * 1 / 10 does for "a" in the picture
                    // tag "abcdefghij"; Add is called all the same.
                    if (wide(tag).starts_with(word))
                        walked.Add(pack.id, static_cast<Points>(weight * word.size() / wide(tag).size()));
                }
            };
            if (const Points points = StringSearcher::kmp_search(word, wide(platform::ToLower(pack.name))))
                walked.Add(pack.id, points);
            addTags(pack.tags, 20);
            addTags(pack.pictureTags, 4);
        }
    }
    EXPECT_EQ(Listed(Utility::SearchAllSubcategories(words)), Listed(walked));
}

}  // namespace
}  // namespace quillory
