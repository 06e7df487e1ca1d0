#pragma once

#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Cache {

// Where the intruder fight screen returns to; None when no screen said.
class TrespassingFightCache final {
public:
    Defines::SceneConstant::Type ReturnScene() const noexcept { return m_returnScene; }

    void SaveTraining() noexcept { m_returnScene = Defines::SceneConstant::Type::TrainingMain; }
    void SaveTrainingList() noexcept { m_returnScene = Defines::SceneConstant::Type::TrainingTop; }
    void SaveEventTop() noexcept { m_returnScene = Defines::SceneConstant::Type::Event; }
    void Clear() noexcept { m_returnScene = Defines::SceneConstant::Type::None; }

private:
    Defines::SceneConstant::Type m_returnScene = Defines::SceneConstant::Type::None;
};

}  // namespace VRDA::UI::Cache
