#include <httplib.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "host/service.h"

namespace host {
namespace {

using nlohmann::json;

constexpr int HEARTBEAT_SUCCESS = 2000;
/// The game keeps a token's expiry in 32 bits.
constexpr std::int64_t LATEST_EXPIRY = std::numeric_limits<std::int32_t>::max();

json ParseObject(const std::string& text, const std::string& what) {
    auto object = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) throw Refusal{Refusal::BadRequest, what + " must be a JSON object"};
    return object;
}

std::string Text(const json& body, const std::string& key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string())
        throw Refusal{Refusal::BadRequest, key + " must be a text"};
    return *found;
}

std::string Query(const httplib::Request& request, const std::string& key) {
    if (!request.has_param(key)) throw Refusal{Refusal::BadRequest, key + " is missing"};
    return request.get_param_value(key);
}

/// The user state travels as JSON text inside the JSON body.
std::vector<std::string> PackIds(const json& body) {
    auto state = ParseObject(Text(body, "userState"), "userState");
    const auto& ids = state["packIds"];
    if (ids.is_null()) return {};
    if (!ids.is_array() || !std::all_of(ids.begin(), ids.end(), std::mem_fn(&json::is_string))) {
        throw Refusal{Refusal::BadRequest, "packIds must be a list of texts"};
    }
    return ids;
}

json Profile(const Player& player) {
    return {{"username", player.id},
            {"userState", {{"id", "state-" + player.id}, {"packIds", player.packIds}}}};
}

}  // namespace

Player Service::KnownPlayer(const std::string& id) const {
    const auto player = accounts.Find(id);
    if (!player) throw Refusal{Refusal::Unauthorized, "no such player"};
    return *player;
}

json Service::ServerTime(const httplib::Request&) {
    return {{"result", {{"status", HEARTBEAT_SUCCESS}, {"data", {{"serverTime", options.clock()}}}}}};
}

/// A player who comes from the earlier backend already has a name, and keeps it.
json Service::SignUp(const httplib::Request& request) {
    const auto body = ParseObject(request.body, "the body");
    CheckApplication(Text(body, "appId"));
    const auto wanted = Text(body, "username");
    const auto id = wanted.empty() ? options.newPlayerId() : wanted;
    if (!Accounts::IsValidId(id)) throw Refusal{Refusal::BadRequest, "username must be letters and digits"};
    accounts.AddPacks(id, PackIds(body));
    return Profile(KnownPlayer(id));
}

json Service::Login(const httplib::Request& request) {
    const auto player = KnownPlayer(Text(ParseObject(request.body, "the body"), "username"));
    const auto expiry = std::min(NowSeconds() + options.tokenSeconds, LATEST_EXPIRY);
    return {{"accessToken",
             {{"jwtToken", accounts.IssueToken(player.id, expiry)}, {"payload", {{"exp", expiry}}}}}};
}

json Service::SynchronizeProfile(const httplib::Request& request) {
    return Profile(KnownPlayer(Query(request, "username")));
}

json Service::GetConfiguration(const httplib::Request& request) {
    CheckApplication(Query(request, "appId"));
    return Configuration();
}

json Service::UpdateUserState(const httplib::Request& request) {
    const auto body = ParseObject(request.body, "the body");
    const auto id = KnownPlayer(Text(body, "userId")).id;
    accounts.AddPacks(id, PackIds(body));
    return Profile(KnownPlayer(id));
}

}  // namespace host
