#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Training::TRA002::UI {

// Destroys every child of parent, hiding each at once.
void DestroyChildren(Platform::Engine::GameObject& parent);

// One segment of a bar: its lit image shows or not.
class TrainingGauge : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* onImage = nullptr;
        Platform::UI::Image* offImage = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    void On();
    void Off();
    bool IsOn() const;

private:
    Parts m_parts;
};

// The run's progress: the segments of two groups, left then right, lit one per target broken.
class TrainingGaugeList : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* gaugeLeft = nullptr;
        Platform::Engine::GameObject* gaugeRight = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    void Init();
    void SetGauge(std::int32_t gaugeCount);
    const std::vector<TrainingGauge*>& Gauges() const noexcept { return m_gaugeList; }

private:
    Parts m_parts;
    std::vector<TrainingGauge*> m_gaugeList;
};

// The target's hit points, one segment each, made afresh for every target.
class EnemyHpGaugeList : public Platform::Engine::Component {
public:
    static constexpr float FADE_TIME = 0.2f;
    struct Parts {
        Platform::Engine::GameObject* content = nullptr;
        std::string gauge;  // the segment's template
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    void Init(std::int32_t enemyMaxHp);
    void Clear();
    void SetGauge(std::int32_t gaugeCount);
    Platform::Engine::OwnedTask<void> Show();
    Platform::Engine::OwnedTask<void> Hide();
    const std::vector<TrainingGauge*>& Gauges() const noexcept { return m_gaugeList; }

private:
    Parts m_parts;
    std::vector<TrainingGauge*> m_gaugeList;
};

// The line a fighter speaks with a strong attack.
class TrainingSpeech : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Text* speechText = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    void Init();
    void SetText(const std::string& text);
    void Show();
    void Hide();
    bool IsShown() const;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
