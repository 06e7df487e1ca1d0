/*
 * Fills a menu with one button per exchange and one speech line, and turns a button tap into a
 * callback. Init takes the lists out of the data, builds the buttons and shows a first line; later
 * UpdateSpeech calls step through the rest. A tap goes through Selected, which records the
 * exchange and awaits the callback for its kind, while SelectExchange sets the same selection by
 * id without calling back.
 */
#include "ui/scene/exchange/kou001/ui/ExchangeMenuPanel.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/scene/exchange/kou001/ui/ExchangeButton.h"

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

void ExchangeMenuPanel::Init(
    const Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeListInfoData>& data) {
    if (!data) {
        return;
    }
    m_exchangeList = data->ExchangeList();
    m_speechList = data->CharacterSpeechList();
    if (m_menuParts.characterNameText) {
        m_menuParts.characterNameText->SetText(data->CharacterName());
    }
    UpdateScrollList();
    // Starting at 0 makes UpdateSpeech shuffle the new lines and keeps an index from a longer
    // earlier list out of a shorter one.
    m_speechCount = 0;
    UpdateSpeech();
}

void ExchangeMenuPanel::UpdateScrollList() {
    Platform::Engine::GameObject* content = nullptr;
    if (m_menuParts.scrollRect && m_menuParts.scrollRect->Content()) {
        content = &m_menuParts.scrollRect->Content()->GetGameObject();
    }
    if (!content || m_menuParts.exchange.empty()) {
        return;
    }
    for (const ExchangePtr& exchange : m_exchangeList) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_menuParts.exchange, content);
        auto* button = object ? object->GetComponentInChildren<ExchangeButton>(true) : nullptr;
        // A null exchange must not get a handler, since Selected dereferences its argument.
        if (!button || !exchange) {
            continue;
        }
        button->Init(*exchange);
        button->RegisterClickButtonCallback([this, exchange] { return Selected(exchange); });
    }
}

Platform::Engine::OwnedTask<void> ExchangeMenuPanel::Selected(ExchangePtr data) {
    m_selectedExchangeData = data;
    // The local copy stays intact if another callback is registered while this one is awaited.
    const SelectedCallback callback =
        data->IsEvent() ? m_onSelectedEventExchangeCallback : m_onSelectedItemExchangeCallback;
    if (callback) {
        Platform::Task<void> running = callback(data);
        co_await running;
    }
}

void ExchangeMenuPanel::UpdateSpeech() {
    if (m_speechList.empty()) {
        return;
    }
    // Index 0 starts a round: sorting by a new key per line reorders the lines before the first is
    // shown.
    if (m_speechCount == 0) {
        std::vector<std::pair<Platform::Guid, std::string>> keyed;
        for (std::string& line : m_speechList) {
            keyed.emplace_back(m_newGuid(), std::move(line));
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_speechList.clear();
        for (auto& [key, line] : keyed) {
            m_speechList.push_back(std::move(line));
        }
    }
    if (m_menuParts.characterSpeechText) {
        m_menuParts.characterSpeechText->SetText(m_speechList[static_cast<std::size_t>(m_speechCount)]);
    }
    // With three lines the index runs 1, 2, 0, so the fourth call shuffles again. It advances even
    // without a speech text.
    m_speechCount = (m_speechCount + 1) % static_cast<std::int32_t>(m_speechList.size());
}

void ExchangeMenuPanel::SelectExchange(std::int32_t exchangeId) {
    const auto found =
        std::find_if(m_exchangeList.begin(), m_exchangeList.end(),
                     [exchangeId](const ExchangePtr& e) { return e && e->ID() == exchangeId; });
    m_selectedExchangeData = found != m_exchangeList.end() ? *found : nullptr;
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
