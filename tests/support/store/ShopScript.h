#pragma once

#include <string>
#include <vector>

#include "platform/net/WebRequest.h"
#include "tests/support/net/FakeWebClient.h"

namespace VRDA::Tests::Support {

// The fake web layer scripted as the game server's shop under the API base setting: the product list
// answers 200, a reservation the ticket, a buy report the grant (after the failures asked for), the
// paid report the background grant, a cancel 200. Every request stays recorded by the web layer.
class ShopScript {
public:
    static constexpr const char* GRANT = R"({"granted":"gems"})";
    static constexpr const char* BACKGROUND_GRANT = R"({"granted":"background"})";

    explicit ShopScript(FakeWebClient& web, std::string ticketId = "t1");

    // The full address of a shop endpoint ("items", "reserve", "buy", "paid", "cancel").
    static std::string Url(const std::string& endpoint);

    void ListAnswers(FakeReply reply);
    void ReserveAnswers(FakeReply reply);
    // The next times buy reports fail with status; the one after them is granted.
    void BuyFails(int times, int status = 500);

    // The requests to an endpoint, in order.
    std::vector<Platform::Net::WebRequest> RequestsTo(const std::string& endpoint) const;
    std::vector<std::string> BodiesTo(const std::string& endpoint) const;
    // {"ticketId":"...","data":"..."} as the client writes it.
    static std::string TicketBody(const std::string& ticketId, const std::string& receipt);

private:
    FakeWebClient& m_web;
};

}  // namespace VRDA::Tests::Support
