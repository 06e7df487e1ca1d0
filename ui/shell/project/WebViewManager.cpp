/*
 * Turns a page kind or an address into a web page shown over a dialog. A page kind is first
 * resolved to an address by the web API, then both routes meet in OpenDialog, which checks the
 * address, builds the dialog and hooks its open and close events. The view itself is loaded only
 * when the dialog reports that it has opened, and it is blanked and hidden when the dialog closes.
 * All pages share one web view, one open flag and one close callback, so headers, margins and
 * callback have to be set anew or cleared for each page.
 */
#include "ui/shell/project/WebViewManager.h"

#include <cmath>

#include "infrastructure/api/IWebApi.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/BrowserWebView.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/net/Url.h"
#include "platform/ui/Screen.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/RequiredParts.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::UI::Project {

using Scene::Common::Dialog::WebViewDialog;

namespace {

using RequiredParts::Required;
using RequiredParts::Root;

constexpr const char* BLANK_PAGE = "about:blank";
// The desktop shows pages in the browser; the dialog says where the page went once that is known,
// and says so when it did not open (no browser).
constexpr const char* OPENING_IN_BROWSER = "ブラウザでページを開いています。";
constexpr const char* OPENED_IN_BROWSER = "ブラウザでページを開きました。";
constexpr const char* NOT_OPENED = "ページを開けませんでした。";

// Scheme and host only: an address may carry a token in its path or query.
std::string Describe(const std::string& url) {
    // Port and user information are left out as well, since only these two parts are put together.
    if (const auto parts = Platform::Net::ParseUrl(url))
        return parts->scheme + "://" + parts->host;
    return "an address that does not parse";
}

}  // namespace

std::string WebViewManager::AUTHORIZATION_HEADER_VALUE() {
    const auto& settings = Platform::Settings::Instance();
    // Basic authentication encodes user and password joined by a colon. The settings are read on
    // each call, so nothing is cached here.
    return "Basic " + Platform::Net::Base64Encode(settings.Get(Platform::AppSettings::WEB_BASIC_USER) + ":" +
                                                  settings.Get(Platform::AppSettings::WEB_BASIC_PASSWORD));
}

bool WebViewManager::IsOpenableURL(const std::string& url) {
    // Both checks must pass. The parse guarantees that code running after this test has a scheme
    // and a host to work with.
    return Platform::Device::UrlOpener::IsOpenable(url) && Platform::Net::ParseUrl(url).has_value();
}

bool WebViewManager::CarriesAuthorization(const std::string& url) {
    if (!IsOpenableURL(url))
        return false;
    const auto page = Platform::Net::ParseUrl(url);
    const auto home =
        Platform::Net::ParseUrl(Platform::Settings::Instance().Get(Platform::AppSettings::WEB_BASE_URL));
    // Host and port must both be equal, so a subdomain or another port of the same host gets no
    // credential. If the configured base address does not parse or is not https, no page gets it.
    return page && home && home->scheme == "https" && page->host == home->host && page->port == home->port;
}

WebViewManager::Margins WebViewManager::MarginsFor(Platform::Engine::Vector2 topLeft,
                                                   Platform::Engine::Vector2 bottomRight, int screenWidth,
                                                   int screenHeight) {
    // Screen points count up from the bottom, while margins are distances from each edge, so top
    // and right are subtracted from the screen size. On a 1920 by 1080 screen, corners (100.5,
    // 980.25) and (1800, 60) give left 100, top 99 (from 99.75), right 120 and bottom 60.
    const auto cut = [](float value) { return static_cast<int>(std::trunc(value)); };
    return Margins{
        .left = cut(topLeft.x),
        .top = cut(static_cast<float>(screenHeight) - topLeft.y),
        .right = cut(static_cast<float>(screenWidth) - bottomRight.x),
        .bottom = cut(bottomRight.y),
    };
}

Platform::Device::IWebView& WebViewManager::WebView() {
    // The default view is made on first use. A different view must therefore be set before Init,
    // or the set-up goes to the default one and the replacement gets none from here.
    if (!m_webView)
        m_webView = std::make_shared<Platform::Device::BrowserWebView>();
    return *m_webView;
}

void WebViewManager::Init() {
    WebView().SetUp();
}

Platform::Task<void> WebViewManager::OpenHelp() {
    return OpenWebViewDialog(Page::Help);
}
Platform::Task<void> WebViewManager::OpenTermsOfService() {
    return OpenWebViewDialog(Page::TermsOfService);
}
Platform::Task<void> WebViewManager::OpenPrivacyPolicy() {
    return OpenWebViewDialog(Page::PrivacyPolicy);
}
Platform::Task<void> WebViewManager::OpenCopyrightNotation() {
    return OpenWebViewDialog(Page::CopyrightNotation);
}
Platform::Task<void> WebViewManager::OpenContact() {
    return OpenWebViewDialog(Page::Contact);
}
Platform::Task<void> WebViewManager::OpenPaymentServicesAct() {
    return OpenWebViewDialog(Page::PaymentServicesAct);
}
Platform::Task<void> WebViewManager::OpenSpecifiedCommercialTransactionsLaw() {
    return OpenWebViewDialog(Page::SpecifiedCommercialTransactionsLaw);
}

Platform::Task<void> WebViewManager::OpenNews(std::function<void()> closeEvent) {
    return OpenNewsPage(std::move(closeEvent));
}

Platform::Task<void> WebViewManager::OpenNewsPage(std::function<void()> closeEvent) {
    // The callback belongs to the page it came with: a page that never opened keeps it from the next.
    Platform::Task<bool> open = OpenPageDialog(Page::News);
    const bool opened = co_await open;
    // When no page opened, the callback is destroyed without being called.
    if (opened)
        m_viewCloseEvent = std::move(closeEvent);
}

bool WebViewManager::OpenNews(const std::string& url, std::function<void()> closeEvent) {
    // The callback is stored only after the dialog was made, so a refused address leaves the
    // callback of an earlier page untouched.
    if (!OpenDialog(url))
        return false;
    m_viewCloseEvent = std::move(closeEvent);
    return true;
}

void WebViewManager::OpenURL(const std::string& url) {
    // The result is dropped; a refused address shows up only as a warning in the log.
    OpenDialog(url);
}

Platform::Task<void> WebViewManager::OpenWebViewDialog(Page page) {
    Platform::Task<bool> open = OpenPageDialog(page);
    co_await open;
}

void WebViewManager::OpenWebViewDialog(const std::string& url) {
    OpenDialog(url);
}

Platform::Task<bool> WebViewManager::OpenPageDialog(Page page) {
    // Touch is off while the address is requested, so a second tap cannot start another page
    // meanwhile. It comes back before the address is examined, so a failed request does not leave
    // the screen locked.
    Root().SetEnableTouch(false);
    Platform::Task<std::string> query = GetPageURL(page);
    const std::string url = co_await query;
    Root().SetEnableTouch(true);
    if (url.empty())
        co_return false;
    co_return OpenDialog(url);
}

Platform::Task<std::string> WebViewManager::GetPageURL(Page page) {
    Infrastructure::Api::IWebApi& api = Required(Root().Api(), "API manager").WebApi();
    // The switch only picks the request; the wait and the failure handling below are shared by all
    // kinds.
    Platform::Task<Infrastructure::Response::Response<std::string>> request;
    switch (page) {
        case Page::Help:
            request = api.GetHelpPageURL();
            break;
        case Page::TermsOfService:
            request = api.GetTermsOfServicePageURL();
            break;
        case Page::PrivacyPolicy:
            request = api.GetPrivacyPolicyPageURL();
            break;
        case Page::CopyrightNotation:
            request = api.GetCopyrightNotationPageURL();
            break;
        case Page::Contact:
            request = api.GetContactPageURL();
            break;
        case Page::PaymentServicesAct:
            request = api.GetPaymentServicesActPageURL();
            break;
        case Page::SpecifiedCommercialTransactionsLaw:
            request = api.GetSpecifiedCommercialTransactionsLawPageURL();
            break;
        case Page::News:
            request = api.GetNewsPageURL();
            break;
        default:
            // Page::None and values outside the enum ask nothing and give the same empty address
            // as a failure.
            co_return std::string();
    }
    const auto response = co_await request;
    // A failed request becomes an empty string, which OpenPageDialog takes as nothing to open.
    co_return response.IsSuccess() ? response.Data() : std::string();
}

bool WebViewManager::OpenDialog(const std::string& url) {
    // The check comes before the dialog is created, so a refusal leaves no empty dialog behind.
    if (!IsOpenableURL(url)) {
        Platform::Log::Warning("The web view refused " + Describe(url) + ": only https pages open.");
        return false;
    }
    WebViewDialog* dialog =
        Required(Root().Dialog(), "dialog manager").CreateToOverlay<WebViewDialog>(m_webViewDialogPrefab);
    dialog->SetEnableAutoDestroy(true);
    dialog->SetButtonText("閉じる");
    dialog->RegisterClickButtonCallback([this, dialog]() -> Platform::Task<void> {
        // A tap on the close button does nothing until the open event has set the flag.
        if (m_isOpen)
            dialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    // The address is copied into the handler, because the reference parameter may be gone when the
    // event fires.
    dialog->RegisterWebViewOpenEvent([this, dialog, url] {
        m_isOpen = true;
        OpenView(*dialog, url);
    });
    dialog->RegisterWebViewCloseEvent([this] { CloseView(); });
    // The flag is reset before Open, since the open event sets it; a reset afterwards could wipe
    // out that value.
    m_isOpen = false;
    dialog->Open();
    return true;
}

void WebViewManager::OpenView(WebViewDialog& dialog, const std::string& url) {
    UpdateMargin(dialog);
    Platform::Device::IWebView& view = WebView();
    const std::string key(AUTHORIZATION_HEADER_KEY);
    if (CarriesAuthorization(url)) {
        view.AddCustomHeader(key, AUTHORIZATION_HEADER_VALUE());
    } else {
        // The view is reused, so a header left from an earlier page would send the credential to
        // this page's host. Adding or removing it must come before Load.
        view.RemoveCustomHeader(key);
    }
    if (!view.ShowsPagesInPlace()) {
        dialog.SetMessage(OPENING_IN_BROWSER);
        Platform::Engine::WeakRef<WebViewDialog> shown(&dialog);
        // The handler is in place before Load so that an early answer is not missed. It holds a
        // weak reference, because the player may close the dialog before the browser answers.
        view.SetPageOpenedHandler([shown](bool opened) {
            if (WebViewDialog* still = shown.Get())
                still->SetMessage(opened ? OPENED_IN_BROWSER : NOT_OPENED);
        });
    }
    view.Load(url);
    view.SetVisibility(true);
}

void WebViewManager::UpdateMargin(WebViewDialog& dialog) {
    Platform::Engine::RectTransform* rect = dialog.ViewRectTrans();
    // Without a rectangle the view keeps the margins it already had.
    if (!rect)
        return;
    Platform::Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The canvas is the reference screen; the window letterboxes it.
    const auto topLeft = Platform::UI::Screen::ReferenceToScreen({corners[1].x, corners[1].y});
    const auto bottomRight = Platform::UI::Screen::ReferenceToScreen({corners[3].x, corners[3].y});
    const Margins margins =
        MarginsFor(topLeft, bottomRight, Platform::UI::Screen::Width(), Platform::UI::Screen::Height());
    WebView().SetMargins(margins.left, margins.top, margins.right, margins.bottom);
}

void WebViewManager::CloseView() {
    Platform::Device::IWebView& view = WebView();
    // Loading the blank page replaces the old one, so it does not stay in the hidden view until
    // the next opening.
    view.Load(BLANK_PAGE);
    // The callback is moved out and the member cleared before the call, so it runs once at most
    // and a callback registered while it runs is not erased. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    std::function<void()> closeEvent = std::move(m_viewCloseEvent);
    m_viewCloseEvent = nullptr;
    if (closeEvent)
        closeEvent();
    view.SetVisibility(false);
}

}  // namespace VRDA::UI::Project
