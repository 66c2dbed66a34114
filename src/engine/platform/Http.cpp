/*
 * Runs GET requests without blocking, through answers registered in the process or through
 * libcurl. A new HttpGet asks the responders first and opens a Transfer only if none of them
 * answers. IsDone then moves the transfer on by a step, and at its outcome keeps the response and
 * drops the transfer; awaiting polls the same IsDone. Where no answer can be had, the response has
 * status 0 and a text in its error. The list of responders and the loaded library are shared by
 * all requests, and the list has no lock.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include "engine/base/Math.h"
#include "engine/platform/Application.h"

namespace torvane {
namespace {

constexpr size_t kLargestBodyBytes = 16 << 20;
constexpr long kMostRedirects = 5;

// Points into the living responders, oldest first. They cannot be copied, and each takes its own
// entry out when it is destroyed.
std::vector<const HttpResponder::Answer*> responders;

// An unreachable network comes before the responders, so they are not asked then. The newest
// responder is asked first and can so override an older one.
std::optional<HttpResponse> AnswerLocally(const std::string& url) {
    if (!Application::IsNetworkReachable()) return HttpResponse{.error = "The network is not reachable"};
    for (auto responder = responders.rbegin(); responder != responders.rend(); ++responder) {
        if (std::optional<HttpResponse> response = (**responder)(url)) return response;
    }
    return std::nullopt;
}

// libcurl's write callback: the unnamed size is always 1, and the bytes do not end in a zero. The
// error value makes libcurl abort the transfer, so a body over the limit ends as an error and
// never as a shortened text.
size_t AppendToBody(const char* bytes, size_t, size_t count, std::string* body) {
    if (body->size() + count > kLargestBodyBytes) return CURL_WRITEFUNC_ERROR;
    body->append(bytes, count);
    return count;
}

/// libcurl, with the TLS, Kerberos and directory libraries that it brings, is several megabytes once loaded, and a
/// game that never goes on the wire needs none of it: it is loaded when the first request does.
struct Curl {
    // decltype does not evaluate its operand, so these take their types from the header without
    // linking to the library.
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;
    decltype(&curl_multi_cleanup) multiCleanup;

    /// Null if the library is missing.
    static const Curl* Load() {
        // Runs once, and a failure is remembered too: a missing library is not looked for again.
        // The library is never closed, so the pointers hold until the program ends.
        static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
            void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
            if (!library) return std::nullopt;
            bool found = true;
            const auto find = [&]<class Function>(Function& function, const char* name) {
                function = reinterpret_cast<Function>(dlsym(library, name));
                // One missing function refuses the whole library, so whoever gets a Curl may call
                // any member without a check.
                found &= function != nullptr;
            };
            Curl curl{};
            find(curl.easyInit, "curl_easy_init");
            find(curl.easySetopt, "curl_easy_setopt");
            find(curl.easyGetinfo, "curl_easy_getinfo");
            find(curl.easyCleanup, "curl_easy_cleanup");
            find(curl.easyStrerror, "curl_easy_strerror");
            find(curl.multiInit, "curl_multi_init");
            find(curl.multiAddHandle, "curl_multi_add_handle");
            find(curl.multiRemoveHandle, "curl_multi_remove_handle");
            find(curl.multiPerform, "curl_multi_perform");
            find(curl.multiInfoRead, "curl_multi_info_read");
            find(curl.multiStrerror, "curl_multi_strerror");
            find(curl.multiCleanup, "curl_multi_cleanup");
            if (!found) return std::nullopt;
            return curl;
        }();
        return loaded ? &*loaded : nullptr;
    }

    static constexpr auto kLibrary = "libcurl.so.4";
};

}  // namespace

/// A request on the wire. It never blocks, so it needs no thread.
class HttpGet::Transfer {
public:
    // libcurl copies the address but keeps the pointer to m_Body, so a Transfer must stay where it
    // was built. HttpGet holds it by unique_ptr for that.
    Transfer(const Curl& curl, const std::string& url, float timeout)
        : m_Curl(curl), m_Easy(curl.easyInit()), m_Multi(curl.multiInit()) {
        m_Curl.easySetopt(m_Easy, CURLOPT_URL, url.c_str());
        m_Curl.easySetopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        m_Curl.easySetopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        m_Curl.easySetopt(m_Easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Rounded up, as libcurl takes 0 for no limit: 0.0004 seconds becomes 1 ms. The option
        // function is variadic, so a number must already be a long when it is passed.
        m_Curl.easySetopt(m_Easy, CURLOPT_TIMEOUT_MS, long{CeilToInt(timeout * 1000)});
        m_Curl.easySetopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        m_Curl.easySetopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);  // or dropping a request would wait for its name lookup
        m_Curl.easySetopt(m_Easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        m_Curl.easySetopt(m_Easy, CURLOPT_WRITEDATA, &m_Body);
        m_Curl.multiAddHandle(m_Multi, m_Easy);
    }

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up. This also
        // drops a request that is still under way.
        m_Curl.multiRemoveHandle(m_Multi, m_Easy);
        m_Curl.easyCleanup(m_Easy);
        m_Curl.multiCleanup(m_Multi);
    }

    // Does what can be done without waiting; nothing means that the request is still going. The
    // multi handle carries one request, so any message is about that one. A 404 is an answer like
    // any other, with its status and body. The body is moved out, so this must not be called again
    // after an outcome.
    std::optional<HttpResponse> Advance() {
        int count = 0;
        if (const CURLMcode code = m_Curl.multiPerform(m_Multi, &count))
            return HttpResponse{.error = m_Curl.multiStrerror(code)};
        const CURLMsg* done = m_Curl.multiInfoRead(m_Multi, &count);
        if (!done) return std::nullopt;
        if (done->data.result != CURLE_OK) return HttpResponse{.error = m_Curl.easyStrerror(done->data.result)};

        long status = 0;
        m_Curl.easyGetinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{static_cast<int>(status), std::move(m_Body)};
    }

private:
    const Curl& m_Curl;
    CURL* m_Easy;
    CURLM* m_Multi;
    std::string m_Body;
};

HttpGet::HttpGet(const std::string& url, float timeout) {
    if (std::optional<HttpResponse> response = AnswerLocally(url)) {
        m_Response = std::move(*response);
    } else if (const Curl* curl = Curl::Load()) {
        m_Transfer = std::make_unique<Transfer>(*curl, url, timeout);
    } else {
        m_Response.error = fmt::format("There is no {} to go on the network with", Curl::kLibrary);
    }
}

// Defined here because unique_ptr needs the whole Transfer to destroy it, and the header only
// declares it.
HttpGet::~HttpGet() = default;

bool HttpGet::IsDone() {
    // Without a transfer the answer is true at once, both for a request answered locally and after
    // the outcome is in.
    if (std::optional<HttpResponse> response = m_Transfer ? m_Transfer->Advance() : std::nullopt) {
        m_Response = std::move(*response);
        m_Transfer.reset();
    }
    return !m_Transfer;
}

// The condition keeps a pointer to this request, which must outlive the wait. In co_await
// HttpGet(...) the temporary lives until the sequence has resumed.
void HttpGet::await_suspend(Sequence::Handle caller) {
    Until([this] { return IsDone(); }).await_suspend(caller);
}

HttpResponder::HttpResponder(Answer answer) : m_Answer(std::move(answer)) {
    responders.push_back(&m_Answer);
}
HttpResponder::~HttpResponder() {
    // Found by address, so responders may go in any order.
    std::erase(responders, &m_Answer);
}

}  // namespace torvane
