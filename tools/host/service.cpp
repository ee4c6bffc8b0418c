#include "host/service.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "host/catalogue.h"
#include "platform/files.h"

namespace host {
namespace {

namespace fs = std::filesystem;

const std::string BANNER_FOLDER = "Banners/";
const std::string CATALOGUE_FOLDER = "Metadata/";
const std::string BEARER = "Bearer ";

std::string ReadBaked(const std::string& folder, const std::string& name) {
    const auto text = platform::ReadFile(folder + "/" + name);
    if (!text) throw std::invalid_argument(folder + " has no " + name + "; give the baked \"host\" folder");
    return *text;
}

void CheckMethod(const httplib::Request& request, const std::string& method) {
    if (request.method != method) throw Refusal{Refusal::MethodNotAllowed, "use " + method};
}

/// Also refuses ".." that would stay inside the folder, which could pass any file off as a banner.
void CheckFileName(const std::string& name) {
    const fs::path path(name);
    const auto isPlain = [](const fs::path& part) { return platform::IsPlainName(part.native()); };
    if (!std::all_of(path.begin(), path.end(), isPlain)) throw Refusal{Refusal::BadRequest, "bad path"};
}

void SendJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

const char* ContentType(const std::string& name) {
    if (name.ends_with(".jpg")) return "image/jpeg";
    return name.ends_with(".zip") ? "application/zip" : "application/octet-stream";
}

}  // namespace

std::int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Service::Service(ServiceOptions given)
    : options(std::move(given)),
      bakedCatalogue(ReadBaked(options.contentFolder, "catalogue.json")),
      bakedConfiguration(ReadBaked(options.contentFolder, "gameConfig.json")),
      accounts(options.stateFolder) {}

void Service::Answer(const httplib::Request& request, httplib::Response& response) try {
    Route(request, response);
} catch (const Refusal& refusal) {
    SendJson(response, refusal.status, {{"message", refusal.message}});
}

void Service::Route(const httplib::Request& request, httplib::Response& response) {
    struct Call {
        const char* method;
        const char* name;
        Json (Service::*answer)(const httplib::Request&);
    };
    static constexpr Call CALLS[] = {
        {"GET", "serverTime", &Service::ServerTime},
        {"POST", "signUp", &Service::SignUp},
        {"POST", "login", &Service::Login},
        {"GET", "synchronizeProfile", &Service::SynchronizeProfile},
        {"GET", "getConfiguration", &Service::GetConfiguration},
        {"POST", "updateUserState", &Service::UpdateUserState},
    };
    const auto& deployment = options.deployment;
    for (const auto& call : CALLS) {
        if (request.path != deployment.apiPath + call.name) continue;
        CheckApiKey(request);
        CheckMethod(request, call.method);
        return SendJson(response, 200, (this->*call.answer)(request));
    }

    if (!request.path.starts_with(deployment.filesPath)) throw Refusal{Refusal::NotFound, "no such call"};
    const auto name = request.path.substr(deployment.filesPath.size());
    CheckFileName(name);
    if (!name.starts_with(BANNER_FOLDER)) {
        CheckApiKey(request);
        CheckToken(request);
    }
    CheckMethod(request, "GET");
    if (name.starts_with(CATALOGUE_FOLDER))
        return ServeCatalogue(name.substr(CATALOGUE_FOLDER.size()), response);
    ServeFile(name, response);
}

void Service::CheckApiKey(const httplib::Request& request) const {
    if (!SameSecret(request.get_header_value("x-api-key"), options.deployment.apiKey)) {
        throw Refusal{Refusal::Unauthorized, "wrong API key"};
    }
}

void Service::CheckToken(const httplib::Request& request) const {
    const auto header = request.get_header_value("Authorization");
    if (!header.starts_with(BEARER) || !accounts.IsValidToken(header.substr(BEARER.size()), NowSeconds())) {
        throw Refusal{Refusal::Unauthorized, "wrong or expired token"};
    }
}

void Service::CheckApplication(const std::string& id) const {
    const auto& own = options.deployment.applicationId;
    if (!own.empty() && id != own) throw Refusal{Refusal::NotFound, "no such application"};
}

std::string Service::Catalogue() const {
    return DatedCatalogue(bakedCatalogue, NowSeconds(), options.deployment.filesUrl);
}

Service::Json Service::Configuration() const {
    auto configuration = Json::parse(bakedConfiguration);
    configuration["metaDataVersionAndroid"] = CatalogueVersion(Catalogue());
    configuration.update(Json(options.configuration));
    return configuration;
}

void Service::ServeCatalogue(const std::string& name, httplib::Response& response) const {
    const auto ending = "_Android_" + Configuration().at("metaDataVersionAndroid").get<std::string>();
    if (!name.ends_with(ending)) throw Refusal{Refusal::NotFound, "no such catalogue"};
    CheckApplication(name.substr(0, name.size() - ending.size()));
    response.set_content(CatalogueFile(Catalogue()), ContentType(name));
}

void Service::ServeFile(const std::string& name, httplib::Response& response) const {
    std::error_code missing;
    const auto root = fs::canonical(options.contentFolder, missing).string() + "/";
    // With links resolved, so that none leads out of the folder.
    const auto path = fs::canonical(root + name, missing).string();
    const bool isServed = !missing && path.starts_with(root) && platform::IsFile(path);
    const auto bytes = isServed ? platform::ReadFile(path) : std::nullopt;
    if (!bytes) throw Refusal{Refusal::NotFound, "no such file"};
    response.set_content(*bytes, ContentType(name));
}

}  // namespace host
