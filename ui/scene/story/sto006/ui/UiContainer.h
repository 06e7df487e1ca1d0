#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

class BackGroundPanel;
class CameraPanel;
class CharacterPanel;
class CutInPanel;
class DataPanel;
class DialogPanel;
class EffectPanel;
class EmotionPanel;
class EndPanel;
class FadePanel;
class FullSpeechPanel;
class KeyItemPanel;
class LongTapPanel;
class MemoryPanel;
class MenuPanel;
class ScreenButtonPanel;
class ScreenEffectPanel;
class SelectPanel;
class SpeechPanel;
class StillPanel;
class TitlePanel;

// Every panel of the novel screen and the player's two data holders, handed to each row's command:
// a command reaches a panel through here and nowhere else. The layout sets the panels; the data
// holders are made with the container and shared with the preload, which may outlive the screen.
class UiContainer final : public Platform::Engine::Component {
public:
    struct Parts {
        BackGroundPanel* backGround = nullptr;
        StillPanel* still = nullptr;
        CharacterPanel* characterPanel = nullptr;
        KeyItemPanel* keyItemFront = nullptr;
        KeyItemPanel* keyItemBack = nullptr;
        CutInPanel* cutIn = nullptr;
        EffectPanel* effectFront = nullptr;
        EffectPanel* effectBack = nullptr;
        EmotionPanel* emotion = nullptr;
        ScreenEffectPanel* screenEffectFront = nullptr;
        ScreenEffectPanel* screenEffectBack = nullptr;
        SpeechPanel* speech = nullptr;
        SpeechPanel* stillSpeech = nullptr;
        MenuPanel* menu = nullptr;
        FullSpeechPanel* fullSpeech = nullptr;
        SelectPanel* select = nullptr;
        TitlePanel* title = nullptr;
        EndPanel* end = nullptr;
        FadePanel* fade = nullptr;
        FadePanel* skipFade = nullptr;
        ScreenButtonPanel* screenButton = nullptr;
        LongTapPanel* longTap = nullptr;
        CameraPanel* camera = nullptr;
        DialogPanel* dialog = nullptr;
    };

    UiContainer();
    ~UiContainer() override;

    // Called by the template builder before the container awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    // Every panel's start state, in a fixed order, then both data holders'. Throws
    // InvalidOperationException naming the first panel the layout left out.
    void Init();

    BackGroundPanel& BackGround() const { return *m_parts.backGround; }
    StillPanel& Still() const { return *m_parts.still; }
    UI::CharacterPanel& CharacterPanel() const { return *m_parts.characterPanel; }
    KeyItemPanel& KeyItemFront() const { return *m_parts.keyItemFront; }
    KeyItemPanel& KeyItemBack() const { return *m_parts.keyItemBack; }
    CutInPanel& CutIn() const { return *m_parts.cutIn; }
    EffectPanel& EffectFront() const { return *m_parts.effectFront; }
    EffectPanel& EffectBack() const { return *m_parts.effectBack; }
    EmotionPanel& Emotion() const { return *m_parts.emotion; }
    ScreenEffectPanel& ScreenEffectFront() const { return *m_parts.screenEffectFront; }
    ScreenEffectPanel& ScreenEffectBack() const { return *m_parts.screenEffectBack; }
    SpeechPanel& Speech() const { return *m_parts.speech; }
    SpeechPanel& StillSpeech() const { return *m_parts.stillSpeech; }
    MenuPanel& Menu() const { return *m_parts.menu; }
    FullSpeechPanel& FullSpeech() const { return *m_parts.fullSpeech; }
    SelectPanel& Select() const { return *m_parts.select; }
    TitlePanel& Title() const { return *m_parts.title; }
    EndPanel& End() const { return *m_parts.end; }
    FadePanel& Fade() const { return *m_parts.fade; }
    FadePanel& SkipFade() const { return *m_parts.skipFade; }
    ScreenButtonPanel& ScreenButton() const { return *m_parts.screenButton; }
    LongTapPanel& LongTap() const { return *m_parts.longTap; }
    CameraPanel& Camera() const { return *m_parts.camera; }
    DialogPanel& Dialog() const { return *m_parts.dialog; }
    DataPanel& Data() const { return *m_data; }
    MemoryPanel& Memory() const { return *m_memory; }
    // The same holders, for work that may outlive the screen.
    const std::shared_ptr<DataPanel>& SharedData() const noexcept { return m_data; }
    const std::shared_ptr<MemoryPanel>& SharedMemory() const noexcept { return m_memory; }

private:
    Parts m_parts;
    std::shared_ptr<DataPanel> m_data;
    std::shared_ptr<MemoryPanel> m_memory;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
