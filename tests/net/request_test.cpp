/*
 * Checks what API requests put on the wire and what comes back to the component that made them. A
 * request lives as a child of its caller's object, and the wait for answers ends when no child is
 * left, so a request has to remove itself once it is done. Answers gather in the caller, while the
 * host keeps what was sent for comparison.
 */
#include "net/cloud_logic_manager.h"
#include "net/raw_json_request.h"
#include "online.h"

namespace quillory {
namespace {

using Pairs = QLRawRequest::Pairs;

class Caller : public Component {
public:
    QLRawJSONRequest& Request() { return QLRawJSONRequest::Create("Request", *this, &Caller::Hear); }

    std::vector<JsonNode> answers;

private:
    void Hear(const JsonNode& answer) { answers.push_back(answer); }
};

class Requests : public Online {
protected:
    void SetUp() override {
        Start();
        caller = CreateObject("Caller").Add<Caller>();
        host.ForgetRequests();
        host.Reply("echo", R"({"fine": "yes"})");
    }

    void WaitForAnswers() {
        player.WaitUntil("the answers", [&] { return caller->Owner().ChildCount() == 0; });
    }

    // Set while the fixture is constructed, before Start runs, so the host has to know its address
    // by then.
    const std::string echo = host.ApiUrl() + "echo";
    Ref<Caller> caller;
};

TEST_F(Requests, AreSentInTheirOwnForms) {
    // Pairs go out in the order given, z before a, and an empty value keeps its equals sign. A
    // post that is given no body sends a single zero byte.
    const struct {
        std::function<void(QLRawRequest&)> send;
        std::string line, body;
    } rows[] = {
        {[&](auto& request) {
             // The carriage return and line feed must be escaped, or the text after them, X: y,
             // could pass for a header of its own.
             request.CloudGET(echo, Pairs{{"z", "a b&c=é\r\nX: y"}, {"a", ""}});
         },
         "GET /api/echo?z=a%20b%26c%3D%C3%A9%0D%0AX%3A%20y&a=", ""},
        {[&](auto& request) { request.CloudPOST(echo, "é"); }, "POST /api/echo", "é"},
        {[&](auto& request) { request.ExecutePostRequest(echo); }, "POST /api/echo", std::string(1, '\0')},
        {[&](auto& request) {
             request.POST(echo, Pairs{{"n", "1 2"}});
         },
         "POST /api/echo", "n=1%202"},
        {[&](auto& request) { request.ExecuteGetRequest(echo, "{a}"); }, "GET /api/echo?where=%7Ba%7D", ""},
    };
    for (const auto& row : rows) {
        // Emptied for each row, so that exactly one answer can be demanded of each request.
        caller->answers.clear();
        row.send(caller->Request());
        WaitForAnswers();
        const auto sent = host.Requests("echo").back();
        EXPECT_EQ(sent.method + " " + sent.target, row.line);
        EXPECT_EQ(sent.body, row.body) << row.line;
        ASSERT_EQ(caller->answers.size(), 1u) << row.line;
        // Searched as text, because the reply stands at the top of some answers and inside an
        // envelope in others.
        EXPECT_THAT(caller->answers[0].ToString(), testing::HasSubstr("fine"));
        // Only our own API's calls, whose answers come in an envelope, carry its key.
        EXPECT_EQ(sent.Header("x-api-key").empty(), !caller->answers[0]["status"].Exists()) << row.line;
    }
}

TEST_F(Requests, FailAtTheGateWhenNoTokenCanBeHad) {
    ExpireToken();
    host.Break("login", Fault::ServerError);
    caller->Request().CloudGET(echo);
    WaitForAnswers();
    ASSERT_EQ(caller->answers.size(), 1u);
    EXPECT_EQ(caller->answers[0]["status"].AsText(), "Error");
    // The caller still hears an answer, with the status Error, although nothing was asked of the
    // echo address.
    EXPECT_EQ(Asked("echo"), 0);
}

TEST_F(Requests, CarryTheKeyAndTheTokenOnlyToOurOwnHost) {
    // Both addresses have a path under /files/, so it takes the host to tell them apart.
    platform::HttpRequest ours{.url = host.FilesUrl() + "x"}, theirs{.url = "https://elsewhere.test/files/x"};
    CloudLogicManager::AddHeaders(ours);
    CloudLogicManager::AddHeaders(theirs);
    EXPECT_EQ(ours.credentials.size(), 2u);
    EXPECT_TRUE(theirs.credentials.empty());
}

TEST_F(Requests, CanSendThePlayersPacks) {
    CloudProfile::CurrentProfile->UserModel->userStateModel.AddSubcategoryToState("woodland");
    CloudLogicManager::Instance()->SendSignUpRequest(true);
    // Restarting before this flag falls could cut the upload short and leave nothing to read back.
    player.WaitUntil("the answer", [] { return !CloudLogicManager::Instance()->isSignInProcessing; });

    // The pack was never saved on the device, so it can only come back from the server.
    Restart();
    EXPECT_THAT(CloudProfile::CurrentProfile->UserModel->userStateModel.packIds,
                testing::Contains("woodland"));
}

}  // namespace
}  // namespace quillory
