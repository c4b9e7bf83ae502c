#include "engine/net/HttpClient.h"

#include "engine/core/Controller.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace support;
using namespace testing;
using Manner = LoopbackServer::Answer::Manner;

namespace {

class HttpClientTest : public EngineTest {
protected:
    static HttpResponse ask(HttpRequest request) {
        std::optional<HttpResponse> answer;
        request.onResponse = [&](HttpResponse response) {
            EXPECT_TRUE(controller().isMainThread());
            answer = std::move(response);
        };
        HttpClient::instance().send(std::move(request));
        EXPECT_FALSE(answer);
        EXPECT_TRUE(runUntilAnswered([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse());
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, CarriesMethodAndBytesBothWays) {
    const std::string bytes("a\0b", 3);
    server.serve("/thing", {bytes});
    server.serve("/moved", {.status = 302, .header = "Location: /thing"});
    EXPECT_EQ(ask({.url = server.url("/moved")}).body, bytes);

    for (const auto& [method, word] :
         {std::pair{HttpMethod::Post, "POST "}, {HttpMethod::Put, "PUT "}, {HttpMethod::Delete, "DELETE "}}) {
        EXPECT_TRUE(ask({.url = server.url("/thing"), .method = method, .body = bytes}).succeeded());
        EXPECT_THAT(server.getRequests().back(), AllOf(StartsWith(word), EndsWith("\r\n\r\n" + bytes)));
    }
}

TEST_F(HttpClientTest, ABrokenTransferIsAnErrorWithoutABody) {
    server.serve("/endless", {.manner = Manner::Endless});
    server.serve("/short", {.body = "half", .manner = Manner::CutShort});
    server.serve("/noise", {.body = "noise", .manner = Manner::NotHttp});
    server.serve("/loop", {.status = 302, .header = "Location: /loop"});
    server.serve("/inwards", {.status = 302, .header = "Location: file:///etc/passwd"});
    for (const std::string& url :
         {server.url("/endless"), server.url("/short"), server.url("/noise"), server.url("/loop"),
          server.url("/inwards"), LoopbackServer::unreachableUrl(), std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = ask({.url = url});
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }

    server.serve("/silent", {.manner = Manner::Silent});
    EXPECT_THAT(ask({.url = server.url("/silent"), .timeout = std::chrono::milliseconds(50)}).error,
                HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, ASlowRequestHoldsUpNoOtherAndAStoppedOneSaysNothing) {
    server.serve("/silent", {.manner = Manner::Silent});
    server.serve("/quick", {"here"});
    std::stop_source stop;
    const auto witness = std::make_shared<int>();
    HttpClient::instance().send({.url = server.url("/silent"),
                                 .stop = stop.get_token(),
                                 .onResponse = [witness](const HttpResponse&) { ADD_FAILURE(); }});
    EXPECT_EQ(ask({.url = server.url("/quick")}).body, "here");

    stop.request_stop();
    EXPECT_TRUE(runUntilAnswered([&] { return witness.use_count() == 1; }));
}

} // namespace
