#pragma once

// The whole engine layer in one include.
#include "platform/engine/Component.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
