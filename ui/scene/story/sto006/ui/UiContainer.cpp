/*
 * Creates the novel screen's two data holders and brings its panels to their start state. The
 * holders exist from construction, while the panels arrive through SetParts, which must come
 * before Init. Init checks the panels, starts them in table order and ends with the holders. The
 * header's panel accessors dereference their pointers unchecked, so they rely on a successful
 * Init.
 */
#include "ui/scene/story/sto006/ui/UiContainer.h"

#include <string>
#include <utility>

#include "platform/core/Exceptions.h"
#include "ui/scene/story/sto006/ui/BackGroundPanel.h"
#include "ui/scene/story/sto006/ui/CameraPanel.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/CutInPanel.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/DialogPanel.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/EndPanel.h"
#include "ui/scene/story/sto006/ui/FadePanel.h"
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"
#include "ui/scene/story/sto006/ui/KeyItemPanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"
#include "ui/scene/story/sto006/ui/ScreenEffectPanel.h"
#include "ui/scene/story/sto006/ui/SelectPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StillPanel.h"
#include "ui/scene/story/sto006/ui/TitlePanel.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// Defined here because make_shared needs the complete holder types, which the header only
// forward-declares.
UiContainer::UiContainer()
    : m_data(std::make_shared<DataPanel>()), m_memory(std::make_shared<MemoryPanel>()) {}

UiContainer::~UiContainer() = default;

void UiContainer::Init() {
    // The order of this table is the start order, and the names serve only the exception text. A
    // panel added to Parts must be added here too, or it is neither checked nor started.
    const std::pair<const char*, NovelUiPanelBase*> panels[] = {
        {"BackGround", m_parts.backGround},
        {"Still", m_parts.still},
        {"CharacterPanel", m_parts.characterPanel},
        {"KeyItemFront", m_parts.keyItemFront},
        {"KeyItemBack", m_parts.keyItemBack},
        {"CutIn", m_parts.cutIn},
        {"EffectFront", m_parts.effectFront},
        {"EffectBack", m_parts.effectBack},
        {"Emotion", m_parts.emotion},
        {"ScreenEffectFront", m_parts.screenEffectFront},
        {"ScreenEffectBack", m_parts.screenEffectBack},
        {"Speech", m_parts.speech},
        {"StillSpeech", m_parts.stillSpeech},
        {"Menu", m_parts.menu},
        {"FullSpeech", m_parts.fullSpeech},
        {"Select", m_parts.select},
        {"Title", m_parts.title},
        {"End", m_parts.end},
        {"Fade", m_parts.fade},
        {"SkipFade", m_parts.skipFade},
        {"ScreenButton", m_parts.screenButton},
        {"LongTap", m_parts.longTap},
        {"Camera", m_parts.camera},
        {"Dialog", m_parts.dialog},
    };
    // A separate pass, so a missing panel throws before any Init has run and the screen is not
    // left half started. If Still and Menu are both missing, Still is named.
    for (const auto& [name, panel] : panels) {
        if (panel == nullptr) {
            throw Platform::InvalidOperationException(std::string("the novel layout has no panel ") + name);
        }
    }
    for (const auto& entry : panels) {
        entry.second->Init();
    }
    m_data->Init();
    m_memory->Init();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
