/*
 * Declares the component and its one field, `shared_mesh`, for reflection.
 */
#include "platform/render/renderers/mesh_filter.h"

namespace Engine {

void MeshFilter::Declare(Class<MeshFilter>& c) {
  c.Name("Engine.MeshFilter").Base<Component>();
  c.Field<&MeshFilter::shared_mesh>("shared_mesh");
}

}  // namespace Engine
