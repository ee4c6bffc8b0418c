/*
 * Runs the HTTP client against real servers on the loopback address. Serve picks its behaviour by
 * path: it redirects, breaks off, stalls, pours out data or echoes the request, so that a test can
 * read from the body what was sent. A transfer works in the background but shows its results only
 * through Poll, which is why Fetch and PollUntil keep polling. Several tests then look at the
 * folder, since a failed or dropped transfer must leave neither a draft nor a changed target.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "scoped_variable.h"
#include "support/failing_disk.h"
#include "support/loopback_server.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::HasSubstr;

// Serve echoes this header in the first brackets, so a body tells whether the key arrived.
const HttpFields KEY{{"x-api-key", "secret"}};

// Announces 8 bytes and sends 4, so progress stops at 0.5. Later calls write nothing: true keeps
// the client waiting, false closes the connection early.
void SendHalf(httplib::Response& answer, bool thenHangUp) {
    answer.set_content_provider(8, "text/plain", [thenHangUp](std::size_t sent, std::size_t, auto& sink) {
        if (sent == 0) return sink.write("half", 4);
        std::this_thread::sleep_for(5ms);
        return !thenHangUp;
    });
}

void Serve(const httplib::Request& request, httplib::Response& answer) {
    if (request.path == "/redirect") {
        // Without parameters the answer points back at itself, which makes an endless chain of
        // redirects.
        answer.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 302;
        answer.set_header("Location", request.has_param("to") ? request.get_param_value("to") : "/redirect");
        answer.set_content("moved", "text/plain");
    } else if (request.path == "/broken") {
        answer.status = 500;
        answer.set_content("sorry", "text/plain");
    } else if (request.path == "/cut" || request.path == "/stall") {
        SendHalf(answer, request.path == "/cut");
    } else if (request.path == "/endless") {
        // Far more than a test waits for, yet within the room of a disk that tests run on.
        answer.set_content_provider(std::size_t{1} << 30, "text/plain",
                                    [](std::size_t, std::size_t, auto& sink) {
                                        const std::string chunk(64 << 10, 'x');
                                        return sink.write(chunk.data(), chunk.size());
                                    });
    } else if (request.path == "/chunked") {
        // No length is announced and the sink is never told that it is done, so the body has no
        // end.
        answer.set_chunked_content_provider("text/plain", [](std::size_t, auto& sink) {
            const std::string chunk(64 << 10, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    } else if (request.path == "/huge") {
        answer.set_content(std::string(65 << 20, 'x'), "text/plain");
    } else {
        // A plain GET of /a gives `GET /a [] []`, which is 12 bytes, a size that one test below
        // waits for.
        const std::string key = request.get_header_value("x-api-key");
        answer.set_content(fmt::format("{} {} [{}] [{}]", request.method, request.target, key, request.body),
                           "text/plain");
    }
}

class HttpClient : public testing::Test {
protected:
    std::unique_ptr<HttpTransfer> Fetch(HttpRequest request) {
        auto transfer = http->Send(std::move(request));
        EXPECT_FALSE(transfer->Done());
        PollUntil([&] { return transfer->Done(); });
        EXPECT_FALSE(http->AnyInFlight());
        return transfer;
    }

    void PollUntil(const std::function<bool()>& condition) {
        // The condition is tested before the first poll. There is no time limit here, so it must
        // be something that polling brings about.
        for (; !condition(); std::this_thread::sleep_for(1ms)) http->Poll();
    }

    std::string RedirectTo(const std::string& url, int status = 302) const {
        // Escaping keeps a `?` or `&` in the target from being read as part of this redirect's own
        // query.
        return server.Url(fmt::format("/redirect?status={}&to={}", status, EscapeUrlValue(url)));
    }

    // Members are destroyed in reverse order: the client first, then the server it talks to, and
    // the folder last.
    const TempFolder folder;
    const LoopbackServer server{Serve};
    std::unique_ptr<Http> http = Http::Create();
};

TEST_F(HttpClient, SendsWhatItIsGivenStraightToLoopback) {
    // The proxy points away from the test's server and the exceptions do not cover loopback, so an
    // echoed answer shows that the proxy was passed over.
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable noExceptions("no_proxy", "nowhere.invalid");
    EXPECT_EQ(Fetch({.url = server.Url("/a?"), .credentials = KEY})->Body(), "GET /a? [secret] []");
    EXPECT_EQ(Fetch({.url = server.Url("/a b%20c")})->Body(), "GET /a%20b%20c [] []");
    EXPECT_EQ(Fetch({.url = server.Url("/a"), .body = "{}"})->Body(), "POST /a [] [{}]");

    const auto saved = Fetch({.url = RedirectTo("/a"), .saveAs = folder / "new/file"});
    EXPECT_EQ(saved->Error(), "");
    EXPECT_EQ(saved->Status(), 200);
    EXPECT_EQ(saved->Progress(), 1);
    EXPECT_EQ(ReadFile(folder / "new/file"), "GET /a [] []");
}

TEST_F(HttpClient, FailsWithAReasonAndKeepsTheEarlierFile) {
    const std::pair<HttpRequest, const char*> faults[]{
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = server.Url("/broken")}, "500"},
        {{.url = server.Url("/cut")}, "partial"},
        {{.url = server.Url("/stall"), .timeout = 0.05F}, "timed out"},
        {{.url = server.Url("/stall"), .stallTimeout = 0.05F}, "timed out"},
        {{.url = server.Url("/redirect")}, "Too many redirects"},
        {{.url = ""}, "Not an http"},
        {{.url = "file:///etc/passwd"}, "Not an http"},
        {{.url = RedirectTo("file:///etc/passwd")}, "Not an http"},
        {{.url = server.Url("/a\r\nInjected: 1")}, "Not an http"},
        {{.url = server.Url("/"), .headers = {{"a", "b\r\nInjected: 1"}}}, "malformed"},
        {{.url = server.Url("/"), .credentials = {{"a\nInjected", "1"}}}, "malformed"},
        {{.url = "http://127.0.0.1.invalid/", .credentials = KEY}, "use https"},
        {{.url = "http://localhost@host.invalid/", .credentials = KEY}, "use https"},
    };
    ReplaceFile(folder / "file", "good");
    for (auto [request, reason] : faults) {
        request.saveAs = folder / "file";
        EXPECT_THAT(Fetch(request)->Error(), HasSubstr(reason)) << request.url;
        EXPECT_EQ(ReadFile(folder / "file"), "good");
        // This counts hidden entries too, so a draft left by the failure would show.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST_F(HttpClient, KeepsSecretsWithTheirOrigin) {
    const LoopbackServer other(Serve);
    const auto post = [&](const std::string& url) {
        return Fetch({.url = url, .credentials = KEY, .body = "{}"});
    };
    // A 307 repeats the method and the body, whereas 302 and 303 turn the POST into a GET without
    // a body.
    EXPECT_EQ(post(RedirectTo("/a", 307))->Body(), "POST /a [secret] [{}]");
    EXPECT_EQ(post(RedirectTo("/a", 303))->Body(), "GET /a [secret] []");
    EXPECT_EQ(post(RedirectTo(other.Url("/a")))->Body(), "GET /a [] []");
    // The key is dropped on the first step to another origin and does not come back when the chain
    // returns home.
    EXPECT_EQ(post(RedirectTo(other.Url("/redirect?to=" + server.Url("/back"))))->Body(), "GET /back [] []");
    // Following this 307 would hand the body to another origin, so the transfer fails instead.
    EXPECT_THAT(post(RedirectTo(other.Url("/a"), 307))->Error(), HasSubstr("another server"));
}

TEST_F(HttpClient, BoundsABodyInMemoryButNotOneOnDisk) {
    // 65 MiB is past the limit for a body in memory, while the same answer saved to disk passes
    // whole, at 65 << 20 = 68157440 bytes.
    EXPECT_THAT(Fetch({.url = server.Url("/huge")})->Error(), HasSubstr("too large"));
    EXPECT_EQ(Fetch({.url = server.Url("/huge"), .saveAs = folder / "file"})->Error(), "");
    EXPECT_EQ(FileSize(folder / "file"), 65U << 20);
}

TEST_F(HttpClient, LeavesNothingOfACancelledTransfer) {
    auto transfer = http->Send({.url = server.Url("/stall"), .saveAs = folder / "file"});
    const auto survivor = http->Send({.url = server.Url("/stall")});
    PollUntil([&] { return transfer->Progress() > 0; });
    EXPECT_EQ(transfer->Progress(), 0.5F);
    transfer.reset();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    // A transfer may outlive its client: it can still be asked, and it stays unfinished.
    http.reset();
    EXPECT_FALSE(survivor->Done());
}

TEST_F(HttpClient, ChangesNothingThatItReportsBetweenPolls) {
    const auto transfer = http->Send({.url = server.Url("/a")});
    http->Poll();
    // This gives the worker time to receive the answer, which must stay unseen until the next
    // poll.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(transfer->Done());
    EXPECT_EQ(transfer->Status(), 0);
    EXPECT_EQ(transfer->Body(), "");
    PollUntil([&] { return transfer->Done(); });
    EXPECT_EQ(transfer->Body(), "GET /a [] []");
}

TEST_F(HttpClient, LeavesNothingOfATransferCancelledWhileItsBodyPoursIn) {
    // Both orders of destruction have to remove the draft. The second round leaves `http` null, so
    // each round creates its own client.
    for (const bool clientFirst : {false, true}) {
        SCOPED_TRACE(clientFirst ? "the client goes first" : "the transfer goes first");
        http = Http::Create();
        auto pouring = http->Send({.url = server.Url("/endless"), .saveAs = folder / "file"});
        PollUntil([&] { return pouring->Progress() > 0; });
        auto justSent = http->Send({.url = server.Url("/endless"), .saveAs = folder / "other"});
        justSent.reset();
        if (clientFirst) http.reset();
        pouring.reset();
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }
}

TEST_F(HttpClient, LeavesTheFileAsItWasWhenATransferIsDroppedBeforeAPollSawItEnd) {
    const std::string target = folder / "file";
    ReplaceFile(target, "old");
    auto transfer = http->Send({.url = server.Url("/a"), .saveAs = target});
    http->Poll();
    // Looks for the 12 bytes under a draft's name or, should they have got that far, in the target
    // itself. The wait on it must not poll, since a poll would collect the transfer.
    const auto wholeBodyWritten = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path() == target ? ReadFile(target) != "old" : entry.file_size() == 12) return true;
        }
        return false;
    };
    while (!wholeBodyWritten()) std::this_thread::sleep_for(1ms);
    // Time for the worker to end the transfer, which no poll has collected.
    std::this_thread::sleep_for(100ms);
    transfer.reset();
    // The target changes only when a poll collects the finished transfer, so this one took its
    // body with it.
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(ListFiles(folder.Path()).size(), 1U);

    transfer = Fetch({.url = server.Url("/a"), .saveAs = target});
    EXPECT_EQ(ReadFile(target), "GET /a [] []");
}

TEST_F(HttpClient, TellsAFullDiskFromOtherFailures) {
    for (const int fault : {ENOSPC, EIO}) {
        // Declared outside the fault so that it can be asked afterwards. Both faults give the same
        // text, and DiskFull tells them apart.
        std::unique_ptr<HttpTransfer> transfer;
        WhileFailing(WRITING, fault,
                     [&] { transfer = Fetch({.url = server.Url("/huge"), .saveAs = folder / "file"}); });
        EXPECT_THAT(transfer->Error(), HasSubstr("Cannot write"));
        EXPECT_EQ(transfer->DiskFull(), fault == ENOSPC);
    }
    EXPECT_FALSE(IsFile(folder / "file"));
}

// `tooLarge` tells which limit a row should hit: true for its own `maxBytes`, false for the room
// on the disk.
struct SavingLimits {
    const char* name;
    HttpRequest request;
    bool tooLarge;
};

TEST(HttpOnASmallDisk, StopsAnAnswerAtItsLimitsAndNeverFillsTheDisk) {
    if (!HasMountsOfItsOwn()) GTEST_SKIP() << "The system lets this test mount no small disk";
    constexpr std::uint64_t MEBIBYTE = 1 << 20;
    const TempFolder folder;
    ASSERT_TRUE(MountSmallDisk(folder / "disk", 32));
    const LoopbackServer server(Serve);
    const std::unique_ptr<Http> http = Http::Create();
    const std::string file = folder / "disk/file";
    const std::uint64_t room = FreeSpace(folder / "disk");
    // With `spareBytes` at `room` less 1 MiB, a body of unknown length has about 1 MiB to fill
    // before it is stopped.
    const SavingLimits rows[] = {
        {"ALengthBeyondTheDisk", {.url = server.Url("/endless")}, false},
        {"NoLengthAndLessRoomThanTheSpare",
         {.url = server.Url("/chunked"), .spareBytes = room - MEBIBYTE},
         false},
        {"ALengthBeyondTheMost", {.url = server.Url("/endless"), .maxBytes = MEBIBYTE}, true},
        {"NoLengthAndMoreThanTheMost", {.url = server.Url("/chunked"), .maxBytes = MEBIBYTE}, true},
    };
    for (SavingLimits row : rows) {
        SCOPED_TRACE(row.name);
        row.request.saveAs = file;
        const auto transfer = http->Send(row.request);
        while (!transfer->Done()) {
            http->Poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(transfer->TooLarge(), row.tooLarge) << transfer->Error();
        EXPECT_EQ(transfer->DiskFull(), !row.tooLarge) << transfer->Error();
        EXPECT_THAT(transfer->Error(), HasSubstr(row.tooLarge ? "larger than" : "left free after it"));
        // The transfer still lives here, so the failure itself must have removed the draft, not
        // the destructor.
        EXPECT_TRUE(std::filesystem::is_empty(folder / "disk"));
        EXPECT_EQ(FreeSpace(folder / "disk"), room);
    }
    UnmountSmallDisk(folder / "disk");
}

TEST_F(HttpClient, AcceptsOnlyATrustedCertificateForTheRightName) {
    const std::string certificate = folder / "certificate.pem";
    const std::string key = folder / "key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
        "-out '{}' -keyout '{}'",
        certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const LoopbackServer secure(Serve,
                                std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
    std::string url = secure.Url("/a");
    EXPECT_THAT(Fetch({.url = url})->Error(), HasSubstr("certificate"));

    // The client already exists, so the variable has to take effect on later requests and not just
    // at creation.
    const ScopedVariable trust("SSL_CERT_FILE", certificate);
    EXPECT_EQ(Fetch({.url = url, .credentials = KEY})->Body(), "GET /a [secret] []");
    // The same server under a name that the certificate lacks must fail, trusted or not.
    url.replace(url.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(Fetch({.url = url})->Error(), HasSubstr("certificate"));
}

TEST(Urls, AreEscapedAndComparedByOrigin) {
    // Escaping goes by UTF-8 byte, so é becomes %C3%A9. A path keeps its slashes, even doubled
    // ones.
    EXPECT_EQ(EscapeUrlValue("a b&c=/é-._~"), "a%20b%26c%3D%2F%C3%A9-._~");
    EXPECT_EQ(EscapeUrlPath("/Premium Pack//1?.jpg"), "/Premium%20Pack//1%3F.jpg");
    // Scheme and host compare without regard to case, and 443 is the default port of https. What
    // stands before an @ is not the host, so the third address below belongs to evil.test.
    EXPECT_TRUE(SameOrigin("https://host.test/a", "HTTPS://Host.test:443/b"));
    for (const char* other :
         {"http://host.test:443", "https://host.test:444", "https://host.test@evil.test", ""}) {
        EXPECT_FALSE(SameOrigin("https://host.test/a", other)) << other;
    }
}

}  // namespace
}  // namespace platform
