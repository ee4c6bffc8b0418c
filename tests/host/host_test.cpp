/*
 * Drives a local host over HTTP and checks what it remembers, what it refuses and how it behaves
 * when things fail. The tests change the host's clock, settings or faults, or the client's key and
 * token, and then judge the answers. Most use the fixture, which gives each test a host and a
 * client of its own. Where the game's HTTP layer would get in the way, a plain httplib client asks
 * instead.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>

#include "client.h"
#include "host/deployment.h"
#include "host/listener.h"
#include "platform/files.h"
#include "support/failing_threads.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using support::Fault;

// A file that needs both the key and a token, which makes it the probe for whether a client is let
// in.
const std::string COVER = "Packs/Woodland/cover.jpg";

class Host : public testing::Test {
protected:
    // Must come before the client, which keeps a reference to it.
    support::LocalHost host;
    Client client{host};
};

TEST_F(Host, TellsItsTime) {
    host.SetDate(1970, 1, 2, 0);

    // Midnight on 2 January 1970 is one day after the epoch: 86,400 seconds, told in milliseconds.
    EXPECT_EQ(client.Call("serverTime").Json(),
              json::parse(R"({"result": {"status": 2000, "data": {"serverTime": 86400000}}})"));
}

TEST_F(Host, RemembersPlayersTheirPacksAndTheirTokensAcrossARestart) {
    const std::string name = client.SignUp("", R"({"id":"", "packIds":[ "skies" ]})").Json()["username"];
    client.LogIn(name);
    const json update{{"userId", name}, {"userState", R"({"packIds":[ "indigo", "skies" ]})"}};
    EXPECT_EQ(client.Call("updateUserState", update.dump()).status, 200);
    // A second nameless sign-up must not be given a name already taken. It leaves the client's
    // token as it was.
    EXPECT_NE(client.SignUp().Json()["username"], name);

    host.Stop();
    // Shows that the host really went down, since a status of 0 means that nothing answered.
    EXPECT_EQ(client.Call("serverTime").status, 0);
    host.Start();

    // Uses the token from before the restart, so whatever the host checks tokens with must have
    // survived too.
    EXPECT_EQ(client.Fetch(COVER).status, 200);
    EXPECT_GT(client.LogIn(name), 0);
    // The update put indigo first and repeated skies. What comes back has each pack once, with the
    // one from the sign-up still in front.
    EXPECT_EQ(client.Call("synchronizeProfile?username=" + name).Json()["userState"]["packIds"],
              json({"skies", "indigo"}));
}

TEST_F(Host, LetsAPlayerKeepAnEarlierName) {
    EXPECT_EQ(client.SignUp("Ab12Cd34Ef").Json()["username"], "Ab12Cd34Ef");
}

TEST_F(Host, WantsTheApiKeyForEverythingButBanners) {
    client.Join();
    // Spoils only the last character, so the key keeps its length.
    client.apiKey.back() = 'x';

    for (const auto* call : {"serverTime", "synchronizeProfile", "getConfiguration"}) {
        EXPECT_EQ(client.Call(call).status, 401) << call;
    }
    for (const auto* call : {"signUp", "login", "updateUserState"}) {
        // With a good key, "{}" gets signUp a 400, so a 401 here shows that the key is judged
        // before the body.
        EXPECT_EQ(client.Call(call, "{}").status, 401) << call;
    }
    EXPECT_EQ(client.Fetch(COVER).status, 401);
    // The key is still wrong, so the banner is now fetched with neither credential in order.
    client.token.clear();
    EXPECT_EQ(client.Fetch("Banners/Autumn.jpg").status, 200);
}

TEST_F(Host, ServesContentOnlyToItsOwnUnexpiredTokens) {
    // The clock is set in milliseconds and tokens count in seconds: 1,000,000 ms is 1000 s, and a
    // lifetime of 500 gives the expiry 1500.
    host.SetTime(1'000'000);
    host.SetTokenLifetime(500);
    EXPECT_EQ(client.LogIn(client.SignUp().Json()["username"]), 1500);
    const auto good = client.token;
    support::LocalHost otherHost;
    Client stranger(otherHost);
    stranger.Join();

    // No token, one with empty parts, a good one altered at the front or the back, and one that
    // another host issued.
    for (const auto& bad : {std::string(), std::string("."), "9" + good, good + "0", stranger.token}) {
        client.token = bad;
        EXPECT_EQ(client.Fetch(COVER).status, 401) << bad;
        // No such file exists, yet the answer is 401 and not 404: without a good token, a client
        // does not learn which files there are.
        EXPECT_EQ(client.Fetch("Metadata/any").status, 401) << bad;
    }
    client.token = good;
    EXPECT_EQ(client.Fetch(COVER).status, 200);
    // Exactly 1500 s, the expiry itself, which already counts as expired.
    host.SetTime(1'500'000);
    EXPECT_EQ(client.Fetch(COVER).status, 401);
}

TEST_F(Host, RefusesMalformedCalls) {
    // A call without a body goes out as GET and one with a body as POST, hence the 405 for signUp
    // without one and for serverTime with one. The 100,000 brackets are within the size limit and
    // must fail in parsing without exhausting the stack, while 300,000 bytes are too many and get
    // 413.
    const struct {
        std::string call;
        std::optional<std::string> body;
        int status;
    } cases[] = {
        {"signUp", "not json", 400},
        {"signUp", "[]", 400},
        {"signUp", "{}", 400},
        {"signUp", std::string(100'000, '['), 400},
        {"signUp", std::string(300'000, ' '), 413},
        {"signUp", {}, 405},
        {"login", R"({"username": 7})", 400},
        {"login", R"({"username": "nobody"})", 401},
        {"login", R"({"username": "../token.key"})", 401},
        {"updateUserState", R"({"userId": "nobody", "userState": "{}"})", 401},
        {"synchronizeProfile", {}, 400},
        {"synchronizeProfile?username=%FF%00", {}, 401},
        {"getConfiguration?appId=another", {}, 404},
        {"serverTime", "{}", 405},
        {"nothing", {}, 404},
    };
    for (const auto& each : cases) {
        // Only the first 60 characters of the body are shown, as some cases are huge.
        EXPECT_EQ(client.Call(each.call, each.body).status, each.status)
            << each.call << " " << each.body.value_or("").substr(0, 60);
    }
    EXPECT_EQ(client.SignUp("../outside").status, 400);
    // The state is JSON inside a string: here empty, not an object, with packs that are not a
    // list, and with a pack that is not a string.
    for (const auto* state : {"", "7", R"({"packIds": "skies"})", R"({"packIds": [1]})"}) {
        EXPECT_EQ(client.SignUp("", state).status, 400) << state;
    }
}

TEST(HostFolder, NothingOutsideItIsServedAndNothingPassesForABanner) {
    support::TempFolder folder;
    // The secret lies beside the content folder. The two JSON files lie inside it, but must not be
    // reachable by a path that starts like a banner's.
    for (const auto* name :
         {"secret", "content/catalogue.json", "content/gameConfig.json", "content/Banners/a"}) {
        platform::ReplaceFile(folder / name, "{}", platform::Durability::Cached);
    }
    // This name has nothing odd in it, so only following the link shows that it leads out of the
    // folder.
    std::filesystem::create_symlink(folder / "secret", folder / "content/Banners/link");
    support::LocalHost host(folder / "content");
    // Unlike curl, this client sends a path as it stands.
    httplib::Client raw("127.0.0.1", host::Deployment::From(host.Settings()).port);
    // Keeps the client from encoding the paths again, so that %2e and %00 reach the host as
    // written.
    raw.set_url_encode(false);

    // Shows that an ordinary banner is served, without which the refusals below would prove
    // little.
    EXPECT_EQ(raw.Get("/files/Banners/a")->status, 200);
    const std::string paths[] = {"Banners/../../secret", "Banners/%2e%2e%2f%2e%2e%2fsecret",
                                 "Banners/link",         "Banners/../catalogue.json",
                                 "Banners/a%00.jpg",     "Banners/",
                                 folder / "secret",      "Banners/" + std::string(5000, 'a')};
    // Dividing by 100 accepts any status from 400 to 499, as the cases may be refused in different
    // ways.
    for (const auto& path : paths) EXPECT_EQ(raw.Get("/files/" + path)->status / 100, 4) << path;
}

TEST_F(Host, DoesNotShareItsPort) {
    const int port = host::Deployment::From(host.Settings()).port;

    // The fixture's host holds this port, so a second listener must throw and not quietly take a
    // share of the connections.
    EXPECT_THROW(host::Listener(port, {}), std::runtime_error);
}

TEST_F(Host, NamesASettingThatItCannotServe) {
    const std::pair<std::string, std::string> cases[] = {
        {"QL_DEV_CLOUD", ""},
        {"QL_DEV_CLOUD", "http://0.0.0.0:8750/"},
        {"QL_DEV_CLOUD", "http://127.0.0.1:70000/"},
        {"QL_DEV_CLOUD", "http://127.0.0.1:8750/api"},
        {"QL_DEV_FILES_CLOUD", "http://127.0.0.1:2/"},
        {"QL_APP_X_API_KEY_CLOUD", ""},
    };
    for (const auto& [name, value] : cases) {
        // Starts each time from settings that work, so the one changed value is the only cause for
        // refusal. The message must begin with that setting's name.
        auto settings = host.Settings();
        settings[name] = value;
        EXPECT_THAT([&] { host::Deployment::From(settings); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith(name)))
            << value;
    }
}

TEST_F(Host, EachInjectedFaultFailsOneTransfer) {
    client.Join();
    const auto cover = client.Fetch(COVER).body;

    for (const auto fault : {Fault::Refused, Fault::Dropped, Fault::Silent, Fault::ServerError,
                             Fault::CutShort, Fault::Stalled}) {
        host.Break("cover", fault, 1);
        // A silent or stalled transfer ends only by the timeout, so a short one keeps the test
        // quick. The other faults keep the long one, so that their errors do not come from running
        // out of time.
        client.timeout = fault == Fault::Silent || fault == Fault::Stalled ? 0.5f : 60;
        EXPECT_NE(client.Fetch(COVER).error, "") << static_cast<int>(fault);
    }
    host.Mend();
    client.timeout = 60;
    // After all the faults, the same bytes must arrive whole again.
    EXPECT_TRUE(client.Fetch(COVER).body == cover);
}

/// Asks for a banner, which needs no key, on this thread alone. No answer has status 0.
Answer FetchBanner(const support::LocalHost& host) {
    const std::string files = host.FilesUrl();
    const std::size_t path = files.find('/', files.find("//") + 2);
    const httplib::Result result =
        httplib::Client(files.substr(0, path)).Get(files.substr(path) + "Banners/Autumn.jpg");
    if (!result) return {.error = httplib::to_string(result.error())};
    return {.status = result->status, .body = result->body};
}

TEST_F(Host, AnswersAConnectionWhoseThreadCannotStartAndGoesOn) {
    const std::string banner = FetchBanner(host).body;
    Answer meanwhile;
    {
        // Threads fail to start only while this object lives. The inner block ends that before the
        // results are checked.
        const support::ThreadsCannotStart threadsCannotStart;
        meanwhile = FetchBanner(host);
    }

    EXPECT_EQ(meanwhile.status, 200) << meanwhile.error;
    // Two failed fetches would both have empty bodies and compare equal, so the banner must not be
    // empty either.
    EXPECT_TRUE(meanwhile.body == banner && !banner.empty());
    EXPECT_TRUE(FetchBanner(host).body == banner);
}

}  // namespace
