/*
 * Shows one menu entry with the image for its kind of exchange, and awaits the registered callback
 * when the entry is clicked.
 */
#include "ui/scene/exchange/kou001/ui/ExchangeButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

void ExchangeButton::Init(const Infrastructure::Data::Exchange::ExchangeData& data) {
    if (m_parts.itemExchangeImage) {
        m_parts.itemExchangeImage->SetActive(!data.IsEvent());
    }
    if (m_parts.eventExchangeImage) {
        m_parts.eventExchangeImage->SetActive(data.IsEvent());
    }
    if (m_parts.text) {
        m_parts.text->SetText(data.Name());
    }
}

Platform::Engine::OwnedTask<void> ExchangeButton::OnClickButton() {
    if (m_onClickButtonCallback) {
        // The copy lives in this coroutine's frame, so the callable and its captures outlast the
        // wait even if another callback is registered meanwhile.
        const Callback callback = m_onClickButtonCallback;
        Platform::Task<void> running = callback();
        co_await running;
    }
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
