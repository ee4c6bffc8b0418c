/*
 * Fixes the text form that JsonNode writes and the lenient rules by which it reads. Numbers and
 * flags are kept and written as quoted text, and the As methods convert that text when asked. Many
 * tests go through Parse and back out through ToString, so a case sets its input beside the stored
 * form. Broken nesting or quoting ends in a JsonError, while an odd value converts to zero or
 * drops out.
 */
#include "core/model/json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillory {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Json, WritesTheStoredForm) {
    JsonNode list = JsonNode::Array();
    list.Add(-3);
    list.Add(true);
    JsonNode node = JsonNode::Object(
        {{"first", 1}, {"list", list}, {"none", JsonNode::Array()}, {"o", JsonNode::Object()}});
    // Setting a key that exists changes its value but not its place, so first stays in front.
    node.Set("first", "again");
    node.Set("k\"", "\\\"\n\r\t\b\f/é\x01");

    // The slash, the accented letter and the character with code 1 are written as they are. The
    // last piece is an ordinary literal because a raw one cannot hold \x01 as an escape.
    EXPECT_EQ(node.ToString(), R"({"first":"again", "list":[ "-3", "true" ], "none":[  ], "o":{}, )"
                               R"("k\"":"\\\"\n\r\t\b\f/é)"
                               "\x01\"}");
    EXPECT_EQ(JsonNode::Parse(node.ToString()).ToString(), node.ToString());
}

TEST(Json, WritesFloatsWithSevenDigits) {
    // Exponents start at 1E+07 and again below 0.0001. Rounding to seven digits turns 123456789
    // into 1.234568E+08, and negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.5"}, {99999.f, "99999"}, {1.f / 3, "0.3333333"}, {9999999.f, "9999999"},
        {1e7f, "1E+07"}, {1e-4f, "0.0001"},  {-1.5e-5f, "-1.5E-05"}, {123456789.f, "1.234568E+08"},
        {-0.f, "0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(JsonNode(number).AsText(), text);
}

TEST(Json, ReadsLeniently) {
    // Outside quotes white space and backslashes vanish, so 4 2 reads as 42. Entries with an empty
    // name or empty text are dropped, and so is an object that stands where a key should. Within
    // quotes brackets are plain text, an unknown escape keeps its letter, a surrogate pair becomes
    // one character and raw line breaks disappear.
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBF{ a : 4 2,\r\n\t\"b\": [true, null] }", R"({"a":"42", "b":[ "true", "null" ]})"},
        {R"({"empty":"", "":"nameless", "list":["", "x", ""]})", R"({"list":[ "x" ]})"},
        {R"({"a":1, "b":2, "a":[3]})", R"({"a":[ "3" ], "b":"2"})"},
        {R"({{"lost":1}, "kept":2})", R"({"kept":"2"})"},
        {R"(["{[:,]} \/\q\uZZ", a\,b])", R"([ "{[:,]} /quZZ", "ab" ])"},
        {R"(["\u00e9\uD83E\uDDE9!"])", R"([ "é🧩!" ])"},
        {"[\"two\r\nlines\"]", R"([ "twolines" ])"},
    };
    for (const auto& [text, stored] : cases) EXPECT_EQ(JsonNode::Parse(text).ToString(), stored) << text;
    // Parse gives an absent node for a text without brackets, where ParseDocument throws.
    EXPECT_FALSE(JsonNode::Parse("no, bracket").Exists());
    EXPECT_THROW(JsonNode::ParseDocument("no bracket"), JsonError);
}

TEST(Json, RepeatedKeysKeepTheirFirstPlaceInObjectsOfAnySize) {
    for (const int keys : {3, 16, 17, 2000}) {
        std::string text = "{";
        JsonNode expected = JsonNode::Object();
        for (int value = 0; value < 3 * keys; ++value) {
            // Every key comes three times, the second round in reverse.
            const int round = value / keys, place = value % keys;
            // With three keys the rounds write k0 k1 k2, then k2 k1 k0, then k0 k1 k2, with the
            // values 0 to 8. The result must be k0, k1, k2 with 6, 7 and 8.
            const std::string key = fmt::format("k{}", round == 1 ? keys - 1 - place : place);
            text += fmt::format("{}\"{}\":\"{}\"", value ? ", " : "", key, value);
            expected.Set(key, std::to_string(value));
        }
        EXPECT_EQ(JsonNode::Parse(text + "}").ToString(), expected.ToString()) << keys;
    }
}

TEST(Json, NamesWhatIsWrong) {
    EXPECT_THAT([] { JsonNode::Parse("{}]"); },
                ThrowsMessage<JsonError>(StrEq("JSON Parse: Too many closing brackets")));
    for (const char* text : {R"({"open":[1, 2)", R"({"a":"1")", "[[]", R"([{"a":{}})"}) {
        EXPECT_THAT([&] { JsonNode::Parse(text); },
                    ThrowsMessage<JsonError>(StrEq("JSON Parse: The text ends before its brackets close")))
            << text;
    }
    // These texts leave a bracket open too, but ending inside quotes is what gets reported, even
    // halfway through an escape.
    for (const char* text : {R"({"a":"b)", R"({"a":"b\)", R"({"a":"\u00)"}) {
        EXPECT_THAT([&] { JsonNode::Parse(text); },
                    ThrowsMessage<JsonError>(StrEq("JSON Parse: Quotation marks seems to be messed up.")));
    }
}

TEST(Json, EndlessNestingIsAFailureAndNoCrash) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // A level is written with a bracket and a space on either side, four characters, and the empty
    // innermost list also takes four. 500 levels therefore make 2000.
    EXPECT_EQ(JsonNode::Parse(nested(500)).ToString().size(), 500u * 4);
    EXPECT_THROW(JsonNode::Parse(nested(1'000'000)), JsonError);
}

TEST(Json, ConvertsTexts) {
    // AsInt gives 0 unless the whole text is an integer that fits 32 bits, so 2147483648 is one
    // too many. AsFloat takes a lone comma as the decimal mark, but in 1,234.5 the comma merely
    // groups digits. AsBool is false for an empty text and for false in any of these spellings, so
    // even 0 counts as true.
    const struct {
        const char* text;
        int integer;
        float real;
        bool flag;
    } cases[] = {
        {"", 0, 0, false},
        {"0", 0, 0, true},
        {" +42 ", 42, 42, true},
        {"-7", -7, -7, true},
        {"7.5", 0, 7.5f, true},
        {"7,5", 0, 7.5f, true},
        {"1,234.5", 0, 1234.5f, true},
        {"1.234,5", 0, 0, true},
        {"-1,5E-05", 0, -1.5e-5f, true},
        {"2147483648", 0, 2147483648.f, true},
        {"12px", 0, 0, true},
        {"NaN", 0, 0, true},
        {"+-1", 0, 0, true},
        {"null", 0, 0, true},
        {" False ", 0, 0, false},
    };
    for (const auto& [text, integer, real, flag] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JsonNode(text).AsInt(), integer);
        EXPECT_EQ(JsonNode(text).AsFloat(), real);
        EXPECT_EQ(JsonNode(text).AsBool(), flag);
    }
    EXPECT_EQ(JsonNode("1720051200123").AsInt64(), 1720051200123);
}

TEST(Json, AbsentReadsAsEmptyButTheWrongKindFails) {
    const JsonNode node = JsonNode::Parse(R"({"text":"x", "list":[1], "object":{"a":1}})");
    EXPECT_EQ(node["missing"]["deeper"].AsTextOrNone(), std::nullopt);
    EXPECT_FALSE(node["list"][1].Exists());
    EXPECT_FALSE(node["list"]["key"].Exists());
    EXPECT_TRUE(node["missing"].AsList().empty());
    EXPECT_EQ(node["missing"].AsObject().ToString(), "{}");
    // An object read as text gives an empty text, whereas an absent node gives none at all.
    EXPECT_EQ(node["object"].AsTextOrNone(), "");

    EXPECT_THROW(node["text"].AsList(), JsonError);
    EXPECT_THROW(node["object"].AsList(), JsonError);
    EXPECT_THROW(node["list"].AsObject(), JsonError);
}

}  // namespace
}  // namespace quillory
