/*
 * Fills one shop row from its product and adds its click listeners. Init writes the background,
 * texts and balloon first and only then waits for the icon, so the row can be read while the
 * picture loads.
 */
#include "ui/shell/scene/common/shop/ProductListItem.h"

#include <string>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Common::Shop {
namespace {

using Utility::StringUtility;

void Write(Platform::UI::Text* text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

Platform::Task<void> ProductListItem::Init(
    std::shared_ptr<const Infrastructure::Data::Shop::ProductData> product) {
    // A null product leaves the row as it was.
    if (!product) {
        co_return;
    }
    if (m_parts.bgImage) {
        m_parts.bgImage->SetSprite(product->IsSpecial() ? m_parts.specialBgImage : m_parts.normalBgImage);
    }
    Write(m_parts.quantityText, StringUtility::ConvertNumToCommaSeparatedNum(product->Quantity()));
    Write(m_parts.priceText, PRICE_PREFIX + StringUtility::ConvertNumToCommaSeparatedNum(product->Price()));
    Write(m_parts.balloonText, product->SpecialMention());
    if (m_parts.balloon) {
        // The balloon is hidden through its alpha alone; its active state is not touched.
        m_parts.balloon->SetAlpha(product->SpecialMention().empty() ? 0.0f : 1.0f);
    }
    if (!m_iconLoader) {
        co_return;
    }
    // The row may be gone (a refreshed list) by the time the icon arrives.
    const Platform::Engine::WeakRef<ProductListItem> self(this);
    // Copied into the coroutine's frame, because the row and its m_iconLoader may be destroyed
    // during the wait.
    IconLoader loader = m_iconLoader;
    auto loading = loader(product->ThumbnailResourseID());
    auto icon = co_await loading;
    // self is tested first: m_parts belongs to the row and must not be read once the row is gone.
    if (self && m_parts.itemImage) {
        m_parts.itemImage->SetSprite(std::move(icon));
    }
}

void ProductListItem::RegisterClickButtonCallback(ClickCallback callback) {
    if (!m_parts.button || !callback) {
        return;
    }
    // Each registration adds a listener, so calling this twice makes one click run both callbacks.
    m_parts.button->OnClick().AddListener([callback = std::move(callback)] { callback(); });
}

}  // namespace VRDA::UI::Scene::Common::Shop
