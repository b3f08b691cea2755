#pragma once

#include <span>

#include "platform/scene/scene_object.h"

namespace Engine {

/// Copies the meshes of these objects' mesh renderers into one, so that those with the same
/// material become one draw. From then on they are drawn where they stand now, moving only with
/// `root`; each can still be switched off or given other materials. Missing objects, those without
/// a mesh and those that are batched already are passed by.
void CombineStatic(std::span<const Ref<SceneObject>> objects, SceneObject& root);

}  // namespace Engine
