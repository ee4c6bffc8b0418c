/*
 * Turns the user stored in the legacy settings file into a QLUserModel. MigrateLegacyUser has
 * Unnested rewrite the raw text as plainly nested JSON, parses that and builds the user from it; a
 * std::runtime_error on the way is reported and gives an empty profile instead.
 */
#include <array>

#include "core/analytics.h"
#include "core/model/json.h"
#include "core/model/profile.h"
#include "core/prelude.h"
#include "core/utility.h"

namespace quillory {
namespace {

struct Replacement {
    std::string_view from, to;
};

/// The legacy file nests the user, and within it their state, as quoted JSON texts. In this order, these
/// turn them into plain objects.
constexpr std::array<Replacement, 6> UNNESTING{{
    {R"(\")", R"(")"},
    {R"(\\)", ""},
    {R"("CurrentUser":")", R"("CurrentUser":)"},
    {R"(stateJSON":"{)", R"(stateJSON":{)"},
    {R"(}","objectId)", R"(}, "objectId)"},
    {R"(}"})", "}}"},
}};

// Makes one pass for each rule, so a later rule sees what the earlier ones left: \\\"id\\\"
// becomes \\"id\\" and then "id". The search resumes behind the inserted text.
std::string Unnested(std::string text) {
    for (const auto& [from, to] : UNNESTING) {
        for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

}  // namespace

UserPtr CloudProfile::MigrateLegacyUser() {
    try {
        const JsonNode settings =
            JsonNode::ParseDocument(Unnested(Utility::ReadDocument(ParseFileName).value_or("")));
        const JsonNode& user = settings["CurrentUser"].AsObject();
        return std::make_shared<QLUserModel>(user["objectId"].AsText(), user["displayName"].AsText(),
                                             user["stateJSON"]);
    } catch (const std::runtime_error& failure) {
        QLAnalytics::BackendFailure("upgrade_ver", failure.what());
        return CreateEmptyProfile();
    }
}

}  // namespace quillory
