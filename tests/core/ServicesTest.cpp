/*
 * Runs a whole client against servers on the loopback address and judges it by two things: the
 * bytes that the server received and the lines that the client logged. A test sets the address in
 * config first, then boots, then runs the client until a line or a request turns up. The HTTP
 * tests feed canned answers to the client through a responder, while the game server tests compare
 * raw packets.
 */
#include <nlohmann/json.hpp>

#include "support/Client.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

// The update service and the game server, over real loopback connections.
namespace core {
namespace {

using namespace std::string_literals;
using nlohmann::json;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;

// The s suffix matters: these strings hold zero bytes, and without it each would end at its first
// one and be empty.
const std::string kLeaving = "\0\0\0\6\0\1\0\0\0\x3c"s;
const std::string kReturning = "\0\0\0\6\0\1\0\0\0\x0a"s;

// Answers only when the request looks whole and returns nullopt until then. A GET is whole at its
// blank line, a POST at the quote and brace that end its JSON, or at ":1}" when the last value is
// the number 1, as in the login step. The answer is captured by value because the responder
// outlives the argument.
LoopbackServer::Responder answering(const std::string& answer) {
    return [answer](const std::string& request) -> std::optional<std::string> {
        const bool whole =
            request.ends_with(request.starts_with("GET") ? "\r\n\r\n" : "\"}") || request.ends_with(":1}");
        return whole ? std::optional(answer) : std::nullopt;
    };
}

std::string ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

/// The JSON bodies of the whole requests that begin with `start`.
std::vector<json> bodies(const LoopbackServer& server, const std::string& start) {
    std::vector<json> found;
    for (const std::string& request : server.received()) {
        // A request that has not fully arrived does not end in a brace, so it is passed over and
        // not given to the parser.
        if (request.starts_with(start) && request.ends_with('}')) {
            // The cut starts at the blank line itself, which is harmless because JSON allows line
            // breaks before a value.
            found.push_back(json::parse(request.substr(request.find("\r\n\r\n"))));
        }
    }
    return found;
}

class Services : public support::ClientTest {
protected:
    void bootOnline(const LoopbackServer& server) {
        config.GameServer = ServerAddress{"127.0.0.1", server.port()};
        bootToGame();
        ASSERT_TRUE(runUntilLogged("network: connected"));
    }

    /// Boots afresh against a failing update service.
    void expectLoginDespite(const std::string& url, const std::string& reason) {
        // The old client and its log go first, so that lines from an earlier round cannot satisfy
        // the checks below.
        client.reset();
        host.log.clear();
        config.UpdateURL = url;
        boot();
        EXPECT_TRUE(runUntilLogged("open LoginView"));
        EXPECT_THAT(host.log, HasSubstr("update service: version failed: " + reason));
    }
};

TEST_F(Services, TheUpdateServiceGetsTheLoginStepTheVersionRequestAndErrors) {
    const LoopbackServer server(answering(ok(R"({"version": "1.4.2"})")));
    config.UpdateURL = server.url() + "/game/";
    // The ampersand has to arrive as %26 in the query, where it would otherwise start a new
    // parameter, but unchanged in the JSON body.
    config.channel = "a&b";
    boot();
    ASSERT_TRUE(runUntilLogged("open LoginView"));
    EXPECT_EQ(logged("server version \"1.4.2\""), 1);
    EXPECT_THAT(server.received(),
                testing::Contains(testing::StartsWith("GET /game/version?channel=a%26b ")));

    // The message ends in the first two bytes of a three-byte UTF-8 character. The report must
    // still be valid JSON, so one U+FFFD stands in their place.
    ui::guardedCall([] { throw std::runtime_error("cut \xe8\x8b"); });
    ASSERT_TRUE(runUntil([] { return !ui::globals().http->isBusy(); }));
    EXPECT_THAT(bodies(server, "POST /game/login-step "), ElementsAre(json{{"channel", "a&b"}, {"step", 1}}));
    EXPECT_THAT(bodies(server, "POST /game/error ").at(0)["report"].get<std::string>(),
                testing::StartsWith("\n\tcut \uFFFD\nstack trace:"));
}

TEST_F(Services, TheLoginViewOpensWhateverTheUpdateServiceDoes) {
    expectLoginDespite("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()),
                       "Couldn't connect");
    const std::pair<std::string, std::string> answers[] = {
        {"", "Server returned nothing"},
        {"\xff\xfe rubbish\r\n\r\n", ""},
        {ok("[1, 2"), "the answer names no version"},
        {ok(std::string(100000, ' ')), "the answer is too long"},
        {"HTTP/1.1 503 Busy\r\n\r\n", "status 503"}};
    for (const auto& [answer, reason] : answers) {
        // The temporary server lives until the end of this statement, so it is there for the whole
        // boot.
        expectLoginDespite(LoopbackServer(answering(answer)).url(), reason);
    }

    // This server is given no responder, so the request has to end by the client's own limit,
    // shortened here to 200 ms.
    config.NetworkTimeoutMs = std::chrono::milliseconds(200);
    expectLoginDespite(LoopbackServer().url(), "Timeout");
}

TEST_F(Services, AnUntrustedCertificateIsRefused) {
    const std::string key = host.writable.path() / "server.pem";
    const std::string address = "127.0.0.1:" + std::to_string(LoopbackServer::closedPort());
    ASSERT_EQ(support::Process("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout " + key +
                               " -out " + key + ".crt")
                  .wait(),
              0);
    // The certificate made above is self-signed, so no authority vouches for it and the client has
    // to refuse the connection.
    const support::Process server("openssl s_server -www -accept " + address + " -key " + key + " -cert " +
                                  key + ".crt");
    // openssl prints ACCEPT when it is ready for connections. Booting earlier could log a refused
    // connection in place of the certificate error.
    ASSERT_TRUE(server.waitForOutput("ACCEPT"));
    expectLoginDespite("https://" + address, "SSL peer certificate");
}

TEST_F(Services, HeartbeatsLeaveAndALongAbsenceReconnects) {
    const LoopbackServer server;
    bootOnline(server);
    const auto serverGets = [&](const std::vector<std::string>& expected) {
        return runUntil([&] { return server.received() == expected; });
    };

    send({Input::Background});
    ASSERT_FALSE(director().isAnimating());
    ASSERT_TRUE(serverGets({kLeaving}));

    // After 61 seconds away the client connects anew, which makes the second "connected" line; the
    // first came from bootOnline.
    host.suspendedSeconds += 61;
    send({Input::Foreground});
    ASSERT_TRUE(runUntil([&] { return logged("network: connected") == 2; }));
    send({Input::Background});
    // The list has one string for each connection. The first connection got the leaving packet and
    // then the returning one, and the second got only the packet of the last Background.
    EXPECT_TRUE(serverGets({kLeaving + kReturning, kLeaving}));
}

TEST_F(Services, AGameServerThatDropsTheLineOrAnswersRubbishIsLogged) {
    const std::pair<std::string, std::string> answers[] = {
        {kReturning + kLeaving, ": End of file"}, {"rubbish", ": the server sent something that is not"}};
    for (const auto& [answer, reason] : answers) {
        // This responder answers whatever arrives, so it is the message sent below that sets off
        // the bad answer.
        const LoopbackServer server([&](const std::string&) { return answer; });
        bootOnline(server);
        ui::globals().Network->sendMsg(PacketID::heart_beat, 10);
        EXPECT_TRUE(runUntilLogged("network: lost 127.0.0.1:" + std::to_string(server.port()) + reason))
            << host.log;

        ui::globals().Network->reconnection(false);
        EXPECT_TRUE(runUntil([&] { return server.received().size() == 2; }));
        // The client goes before the server, which is destroyed at the end of this round, and the
        // cleared log keeps the rounds apart.
        client.reset();
        host.log.clear();
    }
    config.GameServer->port = LoopbackServer::closedPort();
    bootToLogin();
    EXPECT_TRUE(runUntilLogged("network: cannot reach"));
}

}  // namespace
}  // namespace core
