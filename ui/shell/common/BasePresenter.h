#pragma once

#include "platform/engine/Component.h"

namespace VRDA::UI::Common {

// The base of a screen's presenter; its fields are valid unless a presenter says otherwise.
class BasePresenter : public Platform::Engine::Component {
public:
    virtual bool ValidationField() { return true; }
};

}  // namespace VRDA::UI::Common
