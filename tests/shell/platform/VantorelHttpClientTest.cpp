/*
 * Sends requests through the default client to a loopback server and checks both ends: what the
 * server received and which callback heard the outcome.
 */
#include "shell/platform/VantorelHttpClient.h"

#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

class VantorelHttpClientTest : public GameTest {
protected:
    /// What the callbacks heard.
    static std::string post(const std::string& url, const std::string& header, bool hearsFailures) {
        // Both callbacks write to this local by reference, so post waits for an answer before it
        // returns. The "body " prefix makes even an empty body count as one.
        std::string heard;
        const VantorelHttpClient::FailureCallback onFailure = [&](int status, const std::string&) {
            heard += "failure " + std::to_string(status);
        };
        VantorelHttpClient::defaultClient()->sendRequest(
            url, "{}", HttpMethod::Post, header, [&](const std::string& body) { heard += "body " + body; },
            hearsFailures ? onFailure : nullptr);
        EXPECT_TRUE(runUntilAnswered([&] { return !heard.empty(); }));
        return heard;
    }

    LoopbackServer server;
};

TEST_F(VantorelHttpClientTest, AHeaderLineBringsTheContentTypeWithIt) {
    // The percent sign shows that the body is logged as text and not used as a format.
    server.serve("/", {"100%s"});
    EXPECT_EQ(post(server.url("/"), "X-Key: 1", true), "body 100%s");
    EXPECT_THAT(server.getRequests().back(),
                HasSubstr("X-Key: 1\r\nContent-Type: application/json; charset=utf-8\r\n"));
    EXPECT_THAT(logLines, Contains("100%s"));

    post(server.url("/"), "", true);
    EXPECT_THAT(server.getRequests().back(), Not(HasSubstr("Content-Type")));
}

TEST_F(VantorelHttpClientTest, FailuresGoToTheFailureCallbackIfThereIsOne) {
    EXPECT_EQ(post(server.url("/missing"), "", true), "failure 404");
    EXPECT_EQ(post(LoopbackServer::unreachableUrl(), "", true), "failure 0");
    // Without a failure callback the body callback hears failures too: the 404 page's text, or
    // nothing when no server answered.
    EXPECT_EQ(post(server.url("/missing"), "", false), "body Not here");
    EXPECT_EQ(post(LoopbackServer::unreachableUrl(), "", false), "body ");
}

} // namespace
