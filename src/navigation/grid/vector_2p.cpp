/*
 * Formats a grid cell as text and registers its class, constructor, method and two fields under
 * the name `Tessark.Vector2P`.
 */
#include "navigation/grid/vector_2p.h"

namespace Tessark {

std::string Vector2P::ToString() const { return fmt::format("Vector2P: ( {}, {})", x, y); }

void Vector2P::Declare(Class<Vector2P>& c) {
  c.Name("Tessark.Vector2P").Base<HostObject>();
  c.Constructor<int, int>();
  c.Method<&Vector2P::ToString>("ToString");
  c.Field<&Vector2P::x>("x");
  c.Field<&Vector2P::y>("y");
}

}  // namespace Tessark
