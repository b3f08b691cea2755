#pragma once

// What nearly every class of the host needs of the engine layer, under its short names.

#include "platform/base/guard.h"
#include "platform/base/log.h"
#include "platform/reflect/dictionary.h"
#include "platform/reflect/list.h"
#include "platform/scene/scene_object.h"
#include "platform/system/time.h"

namespace Tessark {

using namespace Engine;

}  // namespace Tessark
