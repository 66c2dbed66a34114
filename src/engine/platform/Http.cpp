#include "engine/platform/Http.h"

#include <curl/curl.h>

#include "engine/base/Math.h"
#include "engine/platform/Application.h"

namespace torvane {
namespace {

constexpr size_t kLargestBodyBytes = 16 << 20;
constexpr long kMostRedirects = 5;

std::vector<const HttpResponder::Answer*> responders;

std::optional<HttpResponse> AnswerLocally(const std::string& url) {
    if (!Application::IsNetworkReachable()) return HttpResponse{.error = "The network is not reachable"};
    for (auto responder = responders.rbegin(); responder != responders.rend(); ++responder) {
        if (std::optional<HttpResponse> response = (**responder)(url)) return response;
    }
    return std::nullopt;
}

size_t AppendToBody(const char* bytes, size_t, size_t count, std::string* body) {
    if (body->size() + count > kLargestBodyBytes) return CURL_WRITEFUNC_ERROR;
    body->append(bytes, count);
    return count;
}

}  // namespace

/// A request on the wire. It never blocks, so it needs no thread.
class HttpGet::Transfer {
public:
    Transfer(const std::string& url, float timeout) {
        curl_easy_setopt(m_Easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, long{CeilToInt(timeout * 1000)});
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);  // or dropping a request would wait for its name lookup
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, &m_Body);
        curl_multi_add_handle(m_Multi, m_Easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_multi_cleanup(m_Multi);
    }

    std::optional<HttpResponse> Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(m_Multi, &count))
            return HttpResponse{.error = curl_multi_strerror(code)};
        const CURLMsg* done = curl_multi_info_read(m_Multi, &count);
        if (!done) return std::nullopt;
        if (done->data.result != CURLE_OK) return HttpResponse{.error = curl_easy_strerror(done->data.result)};

        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{static_cast<int>(status), std::move(m_Body)};
    }

private:
    CURL* m_Easy = curl_easy_init();
    CURLM* m_Multi = curl_multi_init();
    std::string m_Body;
};

HttpGet::HttpGet(const std::string& url, float timeout) {
    if (std::optional<HttpResponse> response = AnswerLocally(url)) {
        m_Response = std::move(*response);
    } else {
        m_Transfer = std::make_unique<Transfer>(url, timeout);
    }
}

HttpGet::~HttpGet() = default;

bool HttpGet::IsDone() {
    if (std::optional<HttpResponse> response = m_Transfer ? m_Transfer->Advance() : std::nullopt) {
        m_Response = std::move(*response);
        m_Transfer.reset();
    }
    return !m_Transfer;
}

void HttpGet::await_suspend(Sequence::Handle caller) {
    Until([this] { return IsDone(); }).await_suspend(caller);
}

HttpResponder::HttpResponder(Answer answer) : m_Answer(std::move(answer)) {
    responders.push_back(&m_Answer);
}
HttpResponder::~HttpResponder() {
    std::erase(responders, &m_Answer);
}

}  // namespace torvane
