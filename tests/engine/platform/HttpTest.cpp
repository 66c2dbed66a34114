#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/Http.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

/// Listens on the loopback interface and gives one request a fixed reply. Without a reply it never answers.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& reply = "") {
        setenv("no_proxy", "*", 1);
        socklen_t size = sizeof m_Address;
        auto* address = reinterpret_cast<sockaddr*>(&m_Address);
        EXPECT_TRUE(bind(m_Socket, address, size) == 0 && listen(m_Socket, 1) == 0 &&
                    getsockname(m_Socket, address, &size) == 0);
        if (!reply.empty()) m_Thread = std::jthread([this, reply] { Serve(reply); });
    }

    ~LoopbackServer() {
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread = {};
        close(m_Socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(m_Address.sin_port)); }

private:
    void Serve(const std::string& reply) const {
        const int client = accept(m_Socket, nullptr, nullptr);
        std::array<char, 1024> request{};
        if (recv(client, request.data(), request.size(), 0) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread m_Thread;
};

struct Fetcher final : Component {
    Sequence CR_Fetch(std::string url, float timeout) { response = co_await HttpGet(url, timeout); }

    HttpResponse response;
};

class HttpTest : public EngineTest {
protected:
    static HttpResponse Fetch(const std::string& url, float timeout = 10) {
        const Ref<Fetcher> fetcher = Node::Create("Fetcher")->AddComponent<Fetcher>();
        const SequenceHandle fetch = fetcher->StartSequence(fetcher->CR_Fetch(url, timeout));
        EXPECT_TRUE(fetch.IsRunning());
        while (fetch.IsRunning()) RunFrames();
        return fetcher->response;
    }
};

TEST_F(HttpTest, TellsAnAnswerFromAnErrorStatusFromNoAnswer) {
    const HttpResponse found = Fetch(LoopbackServer("HTTP/1.0 200 OK\r\n\r\nsnow").Url());
    EXPECT_TRUE(found.IsOk());
    EXPECT_EQ(found.body, "snow");

    const HttpResponse missing = Fetch(LoopbackServer("HTTP/1.0 404 Not Found\r\n\r\n").Url());
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());

    EXPECT_THAT(Fetch(LoopbackServer().Url(), 0.05f).error, testing::HasSubstr("Timeout"));
    EXPECT_TRUE(Fetch("file:///etc/hostname").IsNetworkError());
}

TEST_F(HttpTest, AResponderAnswersOnlyWhileTheNetworkIsReachable) {
    const HttpResponder responder([](const std::string& url) { return HttpResponse{200, url}; });
    EXPECT_EQ(Fetch("https://example.invalid").body, "https://example.invalid");

    Application::SetNetworkReachability(Reachability::NotReachable);
    EXPECT_TRUE(Fetch("https://example.invalid").IsNetworkError());
}

}  // namespace
}  // namespace torvane
