#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Device {
class IWebView;
}
namespace VRDA::UI::Scene::Common::Dialog {
class WebViewDialog;
}

namespace VRDA::UI::Project {

// Shows the web-content pages (help, terms, notices, news) and any page a screen has the address of,
// in the one web view of the run, laid over a dialog the game draws. Only https pages open; the
// web-content credential goes only to the web-content host.
class WebViewManager : public Platform::Engine::Component {
public:
    enum class Page : std::int32_t {
        None = 0,
        Help = 1,
        TermsOfService = 2,
        PrivacyPolicy = 3,
        CopyrightNotation = 4,
        Contact = 5,
        PaymentServicesAct = 6,
        SpecifiedCommercialTransactionsLaw = 7,
        News = 8,
    };

    static constexpr std::string_view AUTHORIZATION_HEADER_KEY = "Authorization";
    // The Basic credential of the web-content server, from the deployment settings. Never logged.
    static std::string AUTHORIZATION_HEADER_VALUE();
    // Whether an address may open at all: https with a host, and no credential inside it.
    static bool IsOpenableURL(const std::string& url);
    // Whether a page load carries the credential: https on the web-content host (and port) of the
    // settings, never another host, whoever supplied the address.
    static bool CarriesAuthorization(const std::string& url);
    // The web view's margins that fit it to a page rectangle whose corners sit at these screen
    // points (origin bottom-left), on a screen of this size; each cut towards zero.
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Margins&) const = default;
    };
    static Margins MarginsFor(Platform::Engine::Vector2 topLeft, Platform::Engine::Vector2 bottomRight,
                              int screenWidth, int screenHeight);

    // What the scene root's template sets: the dialog template, and the web view (the desktop's
    // browser-backed one when none is given).
    void SetWebViewDialogPrefab(std::string name) { m_webViewDialogPrefab = std::move(name); }
    void SetWebView(std::shared_ptr<Platform::Device::IWebView> webView) { m_webView = std::move(webView); }
    Platform::Device::IWebView& WebView();

    void Init();

    Platform::Task<void> OpenHelp();
    Platform::Task<void> OpenTermsOfService();
    Platform::Task<void> OpenPrivacyPolicy();
    Platform::Task<void> OpenCopyrightNotation();
    Platform::Task<void> OpenContact();
    Platform::Task<void> OpenPaymentServicesAct();
    Platform::Task<void> OpenSpecifiedCommercialTransactionsLaw();
    Platform::Task<void> OpenNews(std::function<void()> closeEvent);
    // Answers whether the page opened: a refused address never closes, so its close event is
    // dropped and the caller must not wait for it.
    bool OpenNews(const std::string& url, std::function<void()> closeEvent);
    void OpenURL(const std::string& url);

    Platform::Task<void> OpenWebViewDialog(Page page);
    void OpenWebViewDialog(const std::string& url);
    Platform::Task<std::string> GetPageURL(Page page);

    void OpenView(Scene::Common::Dialog::WebViewDialog& dialog, const std::string& url);
    void UpdateMargin(Scene::Common::Dialog::WebViewDialog& dialog);
    void CloseView();

    bool IsOpen() const noexcept { return m_isOpen; }

private:
    // Answers whether a dialog was made for the address.
    bool OpenDialog(const std::string& url);
    Platform::Task<bool> OpenPageDialog(Page page);
    Platform::Task<void> OpenNewsPage(std::function<void()> closeEvent);

    std::string m_webViewDialogPrefab;
    std::shared_ptr<Platform::Device::IWebView> m_webView;
    bool m_isOpen = false;
    std::function<void()> m_viewCloseEvent;
};

}  // namespace VRDA::UI::Project
