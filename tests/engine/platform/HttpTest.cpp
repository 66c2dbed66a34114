/*
 * Fetches URLs through a sequence on a component, running frames until it ends, and checks the
 * response left in that component. Answers come from a loopback server or from an in-process
 * responder, and some requests get none. The last test looks at the whole process, so it needs
 * libcurl not to have been loaded earlier in it.
 */
#include <dlfcn.h>

#include "engine/platform/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace torvane {
namespace {

struct Fetcher final : Component {
    // The URL is taken by value so that the suspended coroutine owns its copy.
    Sequence CR_Fetch(std::string url, float timeout) { response = co_await HttpGet(url, timeout); }

    HttpResponse response;
};

class HttpTest : public EngineTest {
protected:
    static HttpResponse Fetch(const std::string& url, float timeout = 10) {
        const Ref<Fetcher> fetcher = Node::Create("Fetcher")->AddComponent<Fetcher>();
        const SequenceHandle fetch = fetcher->StartSequence(fetcher->CR_Fetch(url, timeout));
        // Even a request that a responder answers or that fails must still be running here, so its
        // result comes in a later frame.
        EXPECT_TRUE(fetch.IsRunning());
        while (fetch.IsRunning()) RunFrames();
        return fetcher->response;
    }
};

TEST_F(HttpTest, TellsAnAnswerFromAnErrorStatusFromNoAnswer) {
    // The temporary server lives until the end of the full expression, so it outlasts the whole
    // fetch.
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

TEST_F(HttpTest, TheNetworkLibraryIsLoadedOnlyWhenARequestGoesOnTheWire) {
    // Asking with RTLD_NOLOAD only tells whether it is in the process already.
    const auto loaded = [] { return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    {
        // The inner scope ends the responder before the loopback request, which has to reach the
        // wire.
        const HttpResponder responder([](const std::string&) { return HttpResponse{200, "local"}; });
        EXPECT_EQ(Fetch("https://example.invalid").body, "local");
    }
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(Fetch(LoopbackServer("HTTP/1.0 200 OK\r\n\r\n").Url()).IsOk());
    EXPECT_TRUE(loaded());
}

}  // namespace
}  // namespace torvane
