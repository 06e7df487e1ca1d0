#include "devtools/scenes/experiments/ExperimentWebView.h"

#include <utility>

#include "platform/device/WebView.h"
#include "platform/net/IWebClient.h"
#include "platform/net/Url.h"

namespace VRDA::Test::Player {

void ExperimentWebView::Init(Callbacks callbacks) {
    Init(std::move(callbacks), Options{});
}

void ExperimentWebView::Init(Callbacks callbacks, Options options) {
    m_callbacks = std::move(callbacks);
    m_options = std::move(options);
}

void ExperimentWebView::Load(std::string url) {
    m_loadedUrl.clear();
    m_opened = false;
    if (!url.starts_with("https://")) {
        if (m_callbacks.error) {
            m_callbacks.error("only https pages are loaded: \"" + url + "\"");
        }
        return;
    }
    m_fetch = Fetch(std::move(url));
}

Platform::Engine::OwnedTask<void> ExperimentWebView::Fetch(std::string url) {
    if (m_callbacks.started) {
        m_callbacks.started(url);
    }
    Platform::Net::HttpHeaders headers;
    if (!m_options.userAgent.empty()) {
        headers.Set("User-Agent", m_options.userAgent);
    }
    Platform::Task<Platform::Net::WebResponse> sending =
        Platform::Net::WebClient::Instance()->Get(url, headers);
    const Platform::Net::WebResponse response = co_await sending;
    if (response.isNetworkError || response.statusCode < 200 || response.statusCode >= 300) {
        if (m_callbacks.error) {
            m_callbacks.error(response.isNetworkError
                                  ? "the page could not be fetched: " + response.error
                                  : "the page answered " + std::to_string(response.statusCode));
        }
        co_return;
    }
    m_loadedUrl = url;
    if (m_callbacks.loaded) {
        m_callbacks.loaded(url);
    }
    OpenLoadedPage();
}

void ExperimentWebView::SetMargins(int left, int top, int right, int bottom) {
    m_margins = {left, top, right, bottom};
}

void ExperimentWebView::SetVisibility(bool visible) {
    m_visible = visible;
    OpenLoadedPage();
}

void ExperimentWebView::OpenLoadedPage() {
    if (m_visible && !m_opened && !m_loadedUrl.empty()) {
        m_opened = Platform::Device::WebView::Open(m_loadedUrl);
    }
}

}  // namespace VRDA::Test::Player
