/*
 * Exposes the selected index and the click callback, shared by view and cells, to scripts.
 */
#include "ui/scroll/context.h"

namespace Tessark {

void Context::Declare(Class<Context>& c) {
  c.Name("Context").Base<HostObject>();
  c.Constructor<>();
  c.Field<&Context::SelectedIndex>("SelectedIndex", kScripted);
  c.Field<&Context::OnCellClicked>("OnCellClicked", kScripted);
}

}  // namespace Tessark
