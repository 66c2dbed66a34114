// Fetching a web address from a sequence:
//
//     const HttpResponse response = co_await HttpGet(url, 30);
//     if (response.IsOk()) ...
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Sequence.h"

namespace torvane {

struct HttpResponse {
    /// No answer came: no network, a bad address, or a time-out.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    bool IsOk() const { return !IsNetworkError() && !IsHttpError(); }

    int status = 0;
    std::string body;
    /// Why no answer came.
    std::string error;
};

/// One GET request. It moves on when it is asked whether it is done, and is dropped when it is destroyed.
class [[nodiscard]] HttpGet {
public:
    /// The time-out is in real seconds.
    HttpGet(const std::string& url, float timeout);
    ~HttpGet();

    bool IsDone();

    // Awaiting always takes at least a frame, as it would on the fastest network.
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle caller);
    HttpResponse await_resume() const { return m_Response; }

private:
    class Transfer;

    HttpResponse m_Response;
    std::unique_ptr<Transfer> m_Transfer;
};

/// For as long as it lives, answers requests in place of the network. Returning nothing lets a request pass.
class HttpResponder {
public:
    using Answer = std::function<std::optional<HttpResponse>(const std::string& url)>;

    explicit HttpResponder(Answer answer);
    ~HttpResponder();
    HttpResponder(const HttpResponder&) = delete;

private:
    Answer m_Answer;
};

}  // namespace torvane
