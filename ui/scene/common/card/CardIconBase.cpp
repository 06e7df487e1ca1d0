/*
 * Implements the shared behaviour of card tiles: appearance, stored records and the button's
 * events. Click and hold listeners capture the tile itself and read its record only when they
 * fire, so they can be registered before any card is set. Click handlers are coroutines and run
 * through RunHandler, while hold handlers are plain calls.
 */
#include "ui/scene/common/card/CardIconBase.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/common/component/button/HoldButton.h"

namespace VRDA::UI::Scene::Common::Card {

namespace {

// The handler lives in the coroutine's frame until its task ends, whatever becomes of the listener.
template <class Handler, class Record>
Platform::Task<void> RunHandler(Handler handler, Record record) {
    // The record is moved into the handler, but the handler itself stays in this frame across the
    // wait, because a coroutine lambda reaches its captures through the lambda object.
    Platform::Task<void> running = handler(std::move(record));
    co_await running;
}

}  // namespace

void CardIconBase::SetActive(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void CardIconBase::SetScale(float x, float y, float z) {
    if (m_baseParts.root) {
        m_baseParts.root->SetLocalScale({x, y, z});
    }
}

void CardIconBase::SetInteractable(bool isInteractable) {
    if (m_baseParts.button) {
        m_baseParts.button->SetInteractable(isInteractable);
    }
}

void CardIconBase::SetDark(bool isDark) {
    // Null entries are skipped one by one, so a gap in either list does not stop the parts after
    // it from changing.
    for (Platform::Engine::GameObject* overlay : m_baseParts.overlayObjects) {
        if (overlay) {
            overlay->SetActive(isDark);
        }
    }
    const Platform::UI::Color tint =
        isDark ? Platform::UI::Color{0.5f, 0.5f, 0.5f, 1} : Platform::UI::Color::White();
    for (Platform::UI::Image* image : m_baseParts.darkTargetImages) {
        if (image) {
            image->SetColor(tint);
        }
    }
}

void CardIconBase::SetCardIcon(Picture picture) {
    if (m_baseParts.icon) {
        m_baseParts.icon->SetSprite(picture ? std::move(picture) : m_baseParts.emptySprite);
    }
}

void CardIconBase::RegisterClickEvent(ClickEvent handler) {
    if (!m_baseParts.button) {
        return;
    }
    m_baseParts.button->onClick.AddListener([this, handler = std::move(handler)] {
        // An empty std::function would throw std::bad_function_call when called, so it is ignored
        // here.
        if (handler) {
            RunHandler(handler, m_cardData);
        }
    });
}

void CardIconBase::RegisterClickCardAlbumEvent(AlbumClickEvent handler) {
    if (!m_baseParts.button) {
        return;
    }
    m_baseParts.button->onClick.AddListener([this, handler = std::move(handler)] {
        if (handler) {
            // This listener hands over the detail record, which is stored apart from the card
            // record and may be null if only SetCardData was called.
            RunHandler(handler, m_detailData);
        }
    });
}

void CardIconBase::ClearClickEvent() {
    if (m_baseParts.button) {
        // Hold listeners are registered on onHold and survive this call.
        m_baseParts.button->onClick.RemoveAllListeners();
    }
}

void CardIconBase::RegisterHoldEvent(HoldEvent handler) {
    if (!m_baseParts.button) {
        return;
    }
    m_baseParts.button->SetRegisterdHoldEvent(true);
    m_baseParts.button->onHold.AddListener([this, handler = std::move(handler)] {
        if (handler) {
            handler(m_cardData);
        }
    });
}

}  // namespace VRDA::UI::Scene::Common::Card
