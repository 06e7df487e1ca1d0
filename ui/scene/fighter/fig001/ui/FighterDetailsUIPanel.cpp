/*
 * Shows one fighter's details and answers the panel's buttons. Initialize writes the loaded data
 * into whichever parts are set, and its gauge needs the full width that SetMeterWidth must have
 * recorded first. Taps on the profile, alternating current and arrow buttons go through Run, which
 * plays the tap sound and awaits the registered callback. The partner button instead sends its own
 * request through SendPartner, and m_isPartner decides both the next request and the picture
 * shown.
 */
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"

#include <algorithm>
#include <utility>

#include "infrastructure/api/IFighterApi.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/fighter/fig001/ui/FighterMotion.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using Platform::Engine::Vector3;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

void Put(Platform::UI::Text* text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

std::string Grouped(std::int64_t value) {
    return Platform::Text::Format::ToString(value, "#,0");
}

}  // namespace

float FighterDetailsUIPanel::GaugeFill(const Infrastructure::Data::Fighter::StatusData& status) {
    // Checked before the span, so a fighter with nothing left to earn gets a full gauge even when
    // its rank spans 0 experience.
    if (status.NextExp() == 0)
        return 1;
    const std::int64_t span = status.MaxExp() - status.MinExp();
    if (span <= 0)
        return 0;
    // With MinExp 100, MaxExp 300 and NextExp 50 the span is 200 and the fill 1 - 50 / 200 = 0.75.
    const float fill = 1.0f - static_cast<float>(status.NextExp()) / static_cast<float>(span);
    // A NextExp above the span would go negative: 250 over a span of 200 gives -0.25, cut to 0.
    return std::clamp(fill, 0.0f, 1.0f);
}

void FighterDetailsUIPanel::Initialize(std::int32_t fighterId, std::string fighterName, bool isPartner,
                                       const Infrastructure::Data::Fighter::DetailData& detailData,
                                       SpritePtr characterSprite) {
    m_fighterId = fighterId;
    m_isPartner = isPartner;
    // Reads m_isPartner, so the flag has to be set before this call.
    ShowPartner();
    Put(m_parts.fighterNameText, std::move(fighterName));
    // Without status data the texts, the gauge and m_intimacy keep what an earlier fighter left in
    // them.
    if (const auto& status = detailData.Status()) {
        Put(m_parts.rankText, std::to_string(status->Rank()));
        Put(m_parts.maxRankText, "＜＜ ＭＡＸ " + std::to_string(status->RankMax()) + " ＞＞");
        // m_meterWidth is 0 until SetMeterWidth runs, and the mask would then get no width.
        // Calling SetMeterWidth after this resize would record the shortened width as the full
        // one.
        if (m_parts.nextExperienceGaugeMask) {
            m_parts.nextExperienceGaugeMask->SetSizeWithCurrentAnchors(
                Platform::Engine::RectTransform::Axis::Horizontal, GaugeFill(*status) * m_meterWidth);
        }
        // The text goes by rank and the gauge by NextExp, so MAX appears on reaching RankMax
        // whatever experience is reported.
        Put(m_parts.nextExperienceText,
            status->RankMax() == status->Rank() ? std::string("MAX") : Grouped(status->NextExp()));
        Put(m_parts.hpText, Grouped(status->HP()));
        Put(m_parts.attackText, Grouped(status->Atk()));
        Put(m_parts.agiText, Grouped(status->Agi()));
        Put(m_parts.intimacyText, Grouped(status->Intimacy()));
        m_intimacy = status->Intimacy();
    }
    if (const auto& skill = detailData.Skill1()) {
        Put(m_parts.spAttack01Text, skill->Name());
        Put(m_parts.spAttack01MessageText, skill->Descript());
    }
    if (const auto& skill = detailData.Skill2()) {
        Put(m_parts.spAttack02Text, skill->Name());
        Put(m_parts.spAttack02MessageText, skill->Descript());
    }
    if (m_parts.fighter)
        m_parts.fighter->SetSprite(std::move(characterSprite));
}

void FighterDetailsUIPanel::InitializeBackScene(std::int32_t fighterId, std::string fighterName,
                                                const Infrastructure::Data::Fighter::DetailData& detailData,
                                                SpritePtr characterSprite) {
    // m_isPartner is passed back in as its own new value, so a partner change made on this panel
    // survives the refill.
    Initialize(fighterId, std::move(fighterName), m_isPartner, detailData, std::move(characterSprite));
}

void FighterDetailsUIPanel::SetMeterWidth() {
    if (m_parts.nextExperienceGaugeMask)
        m_meterWidth = m_parts.nextExperienceGaugeMask->Size().x;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::HideCharacter() {
    // Puts the picture at its resting place at once, wherever an earlier slide left it, before the
    // slide out begins.
    if (m_parts.characterRootObj)
        m_parts.characterRootObj->SetLocalPosition(Vector3::Zero());
    Platform::Engine::OwnedTask<void> slide =
        RunFighterSlide(*this, {.transform = m_parts.characterRootObj,
                                .from = Vector3::Zero(),
                                .to = HIDE_STATE_LEFT_ROOT_OBJECT_POSITION,
                                .duration = CHARACTER_MOVE_TIME,
                                .canvasGroup = m_parts.characterCanvasGroup,
                                .fromAlpha = 1,
                                .toAlpha = 0});
    co_await slide;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::ShowCharacter() {
    Platform::Engine::OwnedTask<void> slide =
        RunFighterSlide(*this, {.transform = m_parts.characterRootObj,
                                .from = HIDE_STATE_LEFT_ROOT_OBJECT_POSITION,
                                .to = Vector3::Zero(),
                                .duration = CHARACTER_MOVE_TIME,
                                .canvasGroup = m_parts.characterCanvasGroup,
                                .fromAlpha = 0,
                                .toAlpha = 1});
    co_await slide;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::Run(Callback callback) {
    // Plays before the callback check, so a button without a callback still sounds.
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    if (!callback)
        co_return;
    // The parameter is the coroutine's own copy, so registering another callback meanwhile does
    // not destroy the function being executed.
    Platform::Task<void> running = callback();
    co_await running;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::OnClickOnClickAlternatingCurrentButton() {
    FighterCallback callback = m_onClickAlternatingCurrentButtonCallback;
    // Taken at the tap, so the callback gets this fighter even if Initialize switches the panel
    // meanwhile.
    const std::int32_t fighterId = m_fighterId;
    // An empty FighterCallback must stay an empty Callback: wrapped in the lambda it would pass
    // Run's check and throw std::bad_function_call when called.
    Platform::Engine::OwnedTask<void> running =
        Run(callback ? Callback([callback, fighterId] { return callback(fighterId); }) : Callback());
    co_await running;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::OnClickProfileButton() {
    Platform::Engine::OwnedTask<void> running = Run(m_onClickProfileButtonCallback);
    co_await running;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::OnClickRightArrowButton() {
    Platform::Engine::OwnedTask<void> running = Run(m_onClickRightArrowButtonCallback);
    co_await running;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::OnClickLeftArrowButton() {
    Platform::Engine::OwnedTask<void> running = Run(m_onClickLeftArrowButtonCallback);
    co_await running;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::OnClickPartnerButton() {
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    // The flag picks the opposite request: a current partner is unregistered, another fighter
    // registered.
    Platform::Engine::OwnedTask<void> sending = m_isPartner ? UnregisterPartner() : RegisterPartner();
    co_await sending;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::RegisterPartner() {
    Platform::Engine::OwnedTask<void> sending = SendPartner(true);
    co_await sending;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::UnregisterPartner() {
    Platform::Engine::OwnedTask<void> sending = SendPartner(false);
    co_await sending;
}

Platform::Engine::OwnedTask<void> FighterDetailsUIPanel::SendPartner(bool isRegister) {
    VRDA::UI::Common::OverlayCanvas& overlay = *Root().OverlayCanvas();
    // Animation and mask go on before the request is created and off after its response,
    // successful or not.
    overlay.LoadingAnimation()->SetActive(true);
    overlay.TouchMask()->SetActive(true);
    Infrastructure::Api::IFighterApi& api = Root().Api()->FighterApi();
    Platform::Task<Infrastructure::Api::IFighterApi::ResponseSimple> sending =
        isRegister ? api.RegisterPartner(m_fighterId) : api.UnregisterPartner(m_fighterId);
    const auto response = co_await sending;
    // Flag and picture change only on a successful response; otherwise they keep the state from
    // before the tap.
    if (response.IsSuccess()) {
        m_isPartner = isRegister;
        ShowPartner();
    }
    overlay.LoadingAnimation()->SetActive(false);
    overlay.TouchMask()->SetActive(false);
}

void FighterDetailsUIPanel::ShowPartner() {
    if (m_parts.partnerButtonImage)
        m_parts.partnerButtonImage->SetSprite(m_isPartner ? m_parts.partnerOnSprite
                                                          : m_parts.partnerOffSprite);
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
