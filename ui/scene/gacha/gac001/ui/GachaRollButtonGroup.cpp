/*
 * Makes the row of draw buttons, choosing each face from the payment, the kind of gacha and the
 * draw count. AddGachaRollButton copies the template, passes SpriteOf's picture to
 * GachaRollButton::Init and puts the copy first in the row. The click callback and the balloon are
 * set separately, through the button it returns.
 */
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/FrameSound.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {
namespace {

using Infrastructure::Data::Gacha::GachaData;

}  // namespace

void GachaRollButton::Init(const GachaData& gachaData,
                           std::shared_ptr<Platform::Assets::Sprite> buttonSprite) {
    if (m_parts.requireQuantityText) {
        m_parts.requireQuantityText->SetText(std::to_string(gachaData.RequireQuantity()));
    }
    if (m_parts.buttonImage) {
        m_parts.buttonImage->SetSprite(std::move(buttonSprite));
    }
}

void GachaRollButton::SetActiveBalloon(bool isActive) {
    if (m_parts.balloonObject) {
        m_parts.balloonObject->SetActive(isActive);
    }
}

float GachaRollButton::BalloonWidth(float preferredTextWidth) {
    // The padding is added before the limits apply: a text width of 80 gives 130, raised to 160;
    // 200 gives 250; 380 gives 430, cut to 400.
    return std::min(std::max(preferredTextWidth + BALLOON_SIDE_PADDING, BALLOON_MIN_WIDTH),
                    BALLOON_MAX_WIDTH);
}

void GachaRollButton::SetBalloonText(const std::string& text) {
    if (!m_parts.balloonText) {
        return;
    }
    // The text goes in before PreferredWidth is read, since the balloon is sized to the new line;
    // its height is kept.
    m_parts.balloonText->SetText(text);
    if (m_parts.balloonObject && m_parts.balloonObject->GetRectTransform()) {
        Platform::Engine::RectTransform& balloon = *m_parts.balloonObject->GetRectTransform();
        balloon.SetSizeDelta({BalloonWidth(m_parts.balloonText->PreferredWidth()), balloon.SizeDelta().y});
    }
}

Platform::Engine::OwnedTask<void> GachaRollButton::OnClickButton() {
    Common::PlayTapSound();
    if (m_onClickButtonCallback) {
        Platform::Task<void> callback = m_onClickButtonCallback();
        co_await callback;
    }
}

std::shared_ptr<Platform::Assets::Sprite> GachaRollButtonGroup::SpriteOf(const GachaData& gachaData) const {
    switch (gachaData.PaymentType()) {
        case GachaData::Payment::PaidCrystal:
            // Checked before the draw count, so a once-a-day paid draw has its own face whatever
            // it draws. For the rest, any count other than 1 takes the ten-draw face.
            if (gachaData.GachaKind() == GachaData::Kind::OnceOneDay) {
                return m_parts.oneDayOncePaidSprite;
            }
            return gachaData.DrawCount() == 1 ? m_parts.oncePaidSprite : m_parts.tenContinuePaidSprite;
        case GachaData::Payment::Crystal:
            return gachaData.DrawCount() == 1 ? m_parts.onceSprite : m_parts.tenContinueSprite;
        case GachaData::Payment::Ticket:
            return m_parts.onceTicketSprite;
        default:
            return nullptr;
    }
}

GachaRollButton* GachaRollButtonGroup::AddGachaRollButton(const GachaData& gachaData) {
    Platform::Engine::GameObject* copy =
        Platform::Engine::Templates::Instantiate(m_parts.gachaRollButtonTemplate, &GetGameObject());
    auto* button = copy->GetComponent<GachaRollButton>();
    if (button) {
        // These are the payments SpriteOf has a face for; with another one Init would replace the
        // template's picture with null.
        const GachaData::Payment payment = gachaData.PaymentType();
        // An unknown payment keeps the template's look.
        if (payment == GachaData::Payment::PaidCrystal || payment == GachaData::Payment::Crystal ||
            payment == GachaData::Payment::Ticket) {
            button->Init(gachaData, SpriteOf(gachaData));
        }
    }
    copy->SetActive(true);
    copy->SetAsFirstSibling();
    return button;
}

void GachaRollButtonGroup::Clear() {
    // Destroyed children stay in place until the frame ends, so the count does not shrink during
    // the loop and the index reaches each child once.
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
        // Gone at the end of the frame; out of the row and out of reach at once.
        GetGameObject().GetChild(i)->SetActive(false);
        Platform::Engine::Destroy(GetGameObject().GetChild(i));
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
