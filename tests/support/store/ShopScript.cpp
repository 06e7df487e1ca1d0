#include "tests/support/store/ShopScript.h"

#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"
#include "platform/json/Writer.h"

namespace VRDA::Tests::Support {

ShopScript::ShopScript(FakeWebClient& web, std::string ticketId) : m_web(web) {
    m_web.Script(Url("items"), FakeReply::Ok(R"({"productInfos":[]})"));
    m_web.Script(Url("reserve"), FakeReply::Ok(R"({"Guid":")" + ticketId + R"("})"));
    m_web.Script(Url("buy"), FakeReply::Ok(GRANT));
    m_web.Script(Url("paid"), FakeReply::Ok(BACKGROUND_GRANT));
    m_web.Script(Url("cancel"), FakeReply::Ok("{}"));
}

std::string ShopScript::Url(const std::string& endpoint) {
    std::string base = Platform::Settings::Instance().Get(Platform::AppSettings::API_BASE_URL);
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + "/shop/product/" + endpoint;
}

void ShopScript::ListAnswers(FakeReply reply) {
    m_web.Script(Url("items"), std::move(reply));
}

void ShopScript::ReserveAnswers(FakeReply reply) {
    m_web.Script(Url("reserve"), std::move(reply));
}

void ShopScript::BuyFails(int times, int status) {
    for (int i = 0; i < times; ++i) {
        m_web.ScriptOnce(Url("buy"), FakeReply::Status(status, "{}"));
    }
}

std::vector<Platform::Net::WebRequest> ShopScript::RequestsTo(const std::string& endpoint) const {
    std::vector<Platform::Net::WebRequest> matching;
    const std::string url = Url(endpoint);
    for (auto& request : m_web.Requests()) {
        if (request.url == url) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

std::vector<std::string> ShopScript::BodiesTo(const std::string& endpoint) const {
    std::vector<std::string> bodies;
    for (const auto& request : RequestsTo(endpoint)) {
        bodies.push_back(request.body);
    }
    return bodies;
}

std::string ShopScript::TicketBody(const std::string& ticketId, const std::string& receipt) {
    Platform::Json::Writer writer;
    writer.WriteBeginObject();
    writer.WritePropertyName("ticketId");
    writer.WriteString(ticketId);
    writer.WriteValueSeparator();
    writer.WritePropertyName("data");
    writer.WriteString(receipt);
    writer.WriteEndObject();
    return writer.TakeText();
}

}  // namespace VRDA::Tests::Support
