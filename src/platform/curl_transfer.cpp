/*
 * Carries one HTTP request over a curl multi handle that it is given, through any redirects, into
 * memory or into a replacement for a file. Fetch prepares an easy handle for one address; the
 * library then calls OnHeader and OnBody as the answer arrives, and OnFetched either follows a
 * redirect with a new handle or concludes. Failures on the way are kept as text in the shared
 * error, which stops later steps from replacing the first reason. Every ending goes through End,
 * which releases the handle and, after an error, drops the file.
 */
#include "platform/curl_transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

constexpr int MAX_REDIRECTS = 10;
constexpr std::size_t MAX_BODY_IN_MEMORY = 64 << 20;
constexpr long RECEIVE_BUFFER_BYTES = 256 << 10;

bool IsSuccess(int status) {
    return status >= 200 && status < 300;
}

// These two statuses ask for the same request again; after any other redirect the body is dropped,
// and the next request is a GET.
bool RedirectKeepsBody(int status) {
    return status == 307 || status == 308;
}

// A line end in a value would start another header, and a zero would cut the C string short. A
// semicolon in a name would clash with the "name;" form used for empty values.
bool IsValidHeader(const std::string& name, const std::string& value) {
    const auto inName = [](unsigned char c) { return std::isgraph(c) && c != ':' && c != ';'; };
    const auto endsLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    return !name.empty() && std::ranges::all_of(name, inName) && std::ranges::none_of(value, endsLine);
}

/// SSL_CERT_FILE names the authorities to trust, as for other programs. Otherwise the system's folder of
/// them is preferred to its bundle, which takes several frames to parse.
void ChooseAuthorities(CURL* handle) {
    const char* folder = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
    if (const char* file = std::getenv("SSL_CERT_FILE")) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, file);
    } else if (folder && IsFolder(folder)) {
        // Clears the bundle's path, so that only the folder is consulted.
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    }
}

}  // namespace

// Turns an exception into the transfer's error and returns false. The library's callbacks run
// their work through it, since an exception must not pass through C code.
template <class Step>
bool CurlTransfer::Try(Step step) {
    try {
        step();
        return true;
    } catch (const FileError& failure) {
        error = failure.what();
        diskFull = failure.IsDiskFull();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    return false;
}

// A request that cannot be started does not throw here: its error is set, and EndIfHopeless ends
// it.
CurlTransfer::CurlTransfer(CURLM* client, HttpRequest wanted, Time::time_point sent)
    : multi(client), request(std::move(wanted)), started(sent) {
    Try([this] { Fetch(request.url); });
}

CurlTransfer::~CurlTransfer() {
    End();
}

// Runs for the first address and again for each redirect, so the check on credentials holds at
// every hop. If it throws halfway, the headers appended so far are freed by ReleaseHandle.
void CurlTransfer::Fetch(const std::string& address) {
    url = Url::Parse(address);
    if (!url) throw std::runtime_error("Not an http or https address");
    if (!request.credentials.empty() && !url->IsEncrypted() && !url->IsLoopback()) {
        throw std::runtime_error(fmt::format("Not sending credentials to {}: use https", url->Origin()));
    }
    AddHeaders(request.headers);
    AddHeaders(request.credentials);
    // Otherwise a large body waits for a go-ahead that many servers never give.
    headers = curl_slist_append(headers, "Expect:");

    handle = curl_easy_init();
    if (!handle) throw std::bad_alloc();
    Configure();
    curl_multi_add_handle(multi, handle);
}

void CurlTransfer::AddHeaders(const HttpFields& fields) {
    for (const auto& [name, value] : fields) {
        if (!IsValidHeader(name, value)) throw std::runtime_error("A request header is malformed");
        // "name;" is the library's way to send an empty value.
        headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
}

void CurlTransfer::Configure() {
    // The handle keeps this object's address here and for both callbacks, so the object must not
    // move while the handle lives.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_CURLU, url->Handle());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    // A cancelled transfer does not wait for its name look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy also overrides one named in the environment, which could not reach this
    // device's own loopback address.
    if (url->IsLoopback()) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (url->IsEncrypted()) ChooseAuthorities(handle);
    if (request.body) {
        // The size is given because the body may contain zero bytes. The library does not copy the
        // body, so it must stay unchanged while the transfer runs.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    }
}

// Called for each header line, so the status is known before the first byte of the body, when
// Store must choose where it goes.
std::size_t CurlTransfer::OnHeader(char*, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    long code = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &code);
    transfer.status = static_cast<int>(code);
    transfer.lastHeard = Time::now();
    return count;
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    transfer.lastHeard = Time::now();
    transfer.bodyBytes += count;
    // The error value makes the library abort the transfer; OnFetched then finds the error already
    // set and keeps it over the library's general one.
    return transfer.Try([&] { transfer.Store({bytes, count}); }) ? count : CURL_WRITEFUNC_ERROR;
}

// Only a successful answer goes into the file; the page that comes with a failure or a redirect is
// held in memory and counts towards neither received nor progress.
void CurlTransfer::Store(std::string_view bytes) {
    if (IsSuccess(status) && !request.saveAs.empty()) {
        if (!file) file = std::make_unique<Replacement>(request.saveAs);
        RequireRoomFor(bytes.size());
        file->Write(bytes);
    } else {
        if (body.size() + bytes.size() > MAX_BODY_IN_MEMORY)
            throw std::runtime_error("The answer is too large");
        body.append(bytes);
    }
    if (!IsSuccess(status)) return;
    received += bytes.size();
    curl_off_t declared = 0;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    // An undeclared length is reported as -1; expected is then 0 and progress stays as it was.
    expected = declared > 0 ? static_cast<std::size_t>(declared) : 0;
    if (expected > 0) progress = std::min(1.0F, static_cast<float>(received) / static_cast<float>(expected));
}

/// The whole body where the headers declare its length, so that one that would not fit is refused before
/// its first byte is written; otherwise the body so far with these bytes.
void CurlTransfer::RequireRoomFor(std::size_t bytes) {
    curl_off_t declared = 0;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    // With 1000 bytes declared, 600 received and 200 arriving, whole is 1000 and 400 are needed;
    // undeclared, whole is 800 and 200 are needed. It is never below received, so the subtraction
    // cannot wrap.
    const std::uint64_t whole = std::max<std::uint64_t>(declared > 0 ? declared : 0, received + bytes);
    if (whole > request.maxBytes) {
        tooLarge = true;
        throw std::runtime_error(
            fmt::format("The answer is larger than the {} bytes allowed", request.maxBytes));
    }
    const std::uint64_t needed = whole - received;
    const std::uint64_t freeBytes = FreeSpace(std::filesystem::path(request.saveAs).parent_path());
    // The first comparison keeps the unsigned subtraction in the second from wrapping when less is
    // free than needed.
    if (freeBytes < needed || freeBytes - needed < request.spareBytes) {
        throw FileError(
            fmt::format("Cannot save \"{}\": the answer needs {} more bytes and {} left free after it, "
                        "and the disk has {} free",
                        request.saveAs, needed, request.spareBytes, freeBytes),
            ENOSPC);
    }
}

void CurlTransfer::OnFetched(CURLcode result) {
    const char* location = nullptr;
    if (result == CURLE_OK) curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
    if (location) {
        // A redirect that was followed has a new handle under way, so the transfer must not end
        // here.
        if (Try([&] { Follow(location); })) return;
    } else if (error.empty()) {
        Try([&] { Conclude(result); });
    }
    End();
}

/// The library would follow a redirect itself, but it takes headers that it does not know along.
void CurlTransfer::Follow(const std::string& location) {
    if (++redirects > MAX_REDIRECTS) throw std::runtime_error("Too many redirects");
    if (!RedirectKeepsBody(status)) request.body.reset();
    // Compared with the first address, not the last hop. Credentials once cleared stay so, even if
    // a later redirect leads back.
    if (!SameOrigin(request.url, location)) {
        if (request.body) throw std::runtime_error("Not sending the request's body on to another server");
        request.credentials.clear();
    }
    // Must come before Fetch, which replaces the url and the headers that the old handle still
    // points to.
    ReleaseHandle();
    status = 0;
    body.clear();
    bodyBytes = 0;
    // Until the next connection is made, none is: the last one's ports would name an answer no longer
    // awaited.
    serverPort = clientPort = 0;
    Fetch(location);
}

void CurlTransfer::Conclude(CURLcode result) {
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    // The library counts any complete HTTP answer as a success, a 404 too, so the status is
    // checked apart.
    if (!IsSuccess(status)) throw std::runtime_error(fmt::format("The server answered HTTP {}", status));
    // An empty body has written nothing yet. The commit is left to whoever collects the result, so that a
    // transfer dropped before it saw the end leaves the file as it was.
    if (!request.saveAs.empty() && !file) file = std::make_unique<Replacement>(request.saveAs);
    progress = 1;
}

// For a transfer still under way: it does not look at done, and on a finished one a limit passed
// later would set an error and drop the file. A limit of zero or less is none. Redirects do not
// reset started, so timeout covers all hops together.
void CurlTransfer::EndIfHopeless() {
    const auto exceeds = [](Time::time_point since, float limit) {
        return limit > 0 && Time::now() - since > std::chrono::duration<float>(limit);
    };
    if (error.empty() && (exceeds(started, request.timeout) || exceeds(lastHeard, request.stallTimeout))) {
        error = TIMED_OUT_ERROR;
    }
    if (!error.empty()) End();
}

void CurlTransfer::NotePorts() {
    if (!handle) return;
    long server = 0, client = 0;
    curl_easy_getinfo(handle, CURLINFO_PRIMARY_PORT, &server);
    curl_easy_getinfo(handle, CURLINFO_LOCAL_PORT, &client);
    // Ports are stored only as a pair, so a handle without a connection leaves the last known ones
    // in place.
    if (server > 0 && client > 0) {
        serverPort = static_cast<int>(server);
        clientPort = static_cast<int>(client);
    }
}

// May run more than once, as the destructor calls it again after a normal end; by then the handle
// and the headers are null.
void CurlTransfer::End() {
    ReleaseHandle();
    if (!error.empty()) file.reset();
    done = true;
}

// The handle leaves the multi handle before it is destroyed, and the header list, which the
// library does not copy, is freed after it.
void CurlTransfer::ReleaseHandle() {
    if (handle) curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(std::exchange(handle, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
}

}  // namespace platform
