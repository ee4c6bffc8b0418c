#include "net/legacy/probes.h"

#include "core/constants.h"
#include "core/true_or_false.h"
#include "core/utility.h"
#include "engine/web_request.h"
#include "net/legacy/parse.h"
#include "net/legacy/storage_bucket.h"
#include "net/raw_json_request.h"

namespace quillory {

namespace {

constexpr const char* TEST_OBJECT = "test.zip";
constexpr int STATISTICS_USERS = 100;
constexpr int STATISTICS_DAYS = 100;

StorageBucket TestBucket() {
    const auto& device = platform::Device::Current();
    return {device.Setting("TEST_BUCKET"), device.Setting("TEST_AWS_ACCESS_KEY_ID"),
            device.Setting("TEST_AWS_SECRET_ACCESS_KEY")};
}

}  // namespace

Task AmazonS3Test::SendAmasonS3Request() {
    const platform::HttpRequest request = TestBucket().Request(TEST_OBJECT);
    const WebRequest transfer(request);
    co_await transfer;
    if (!transfer->Error().empty())
        co_return LogError("WWW Error: {} for URL: {}", transfer->Error(), request.url);
    ExtractDownloadedArchive(transfer->Body(), "");
}

void ParseTest::Test1() const {
    const Parse::ParseUser& user = *Parse::ParseUser::CurrentUser();
    Log("{} {}", user.ObjectId, user.Username);
}

void ParseTest::PrintCurrentUser() const {
    const Parse::ParseUser* user = Parse::ParseUser::CurrentUser();
    if (!user) return Log("User is null");
    Log("{} {}", user->Username, TrueOrFalse(user->IsAuthenticated));
}

void ParseTest::NewUser() const {
    Parse::ParseUser user;
    user.Username = Utility::CreateRandomUserId();
    user.Password = QLConstants::DEFAULT_PASSWORD();
}

void ParseTest::GetStatisticsByUsersCount() {
    Log("GetStatisticsByUsersCount()");
    RequestStatistics({{"userCount", std::to_string(STATISTICS_USERS)}});
}

void ParseTest::GetStatisticsByTime() {
    Log("GetStatisticsByTime()");
    const DateTime now = DateTime::UtcNow();
    RequestStatistics({{"dateMin", std::to_string(now.AddDays(-STATISTICS_DAYS).UnixMilliseconds())},
                       {"dateMax", std::to_string(now.UnixMilliseconds())}});
}

void ParseTest::RequestStatistics(const platform::HttpFields& form) {
    QLRawJSONRequest::Create("QLStatisticsRequest", *this, &ParseTest::StatisticsCallBack)
        .POST(QLConstants::QL_DEV_URL() + "getStatistics", form);
}

void ParseTest::StatisticsCallBack(const JsonNode& answer) {
    Log("StatisticsCallBack {}", Loggable(answer.ToString()));
}

}  // namespace quillory
