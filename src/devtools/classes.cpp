#include "devtools/classes.h"

#include "devtools/client.h"
#include "devtools/controller.h"
#include "devtools/imitate_mouse_click.h"
#include "devtools/vertex_viewer.h"

namespace Tessark {

void RegisterDevtoolClasses() {
  Register<Client>();
  Register<Controller>();
  Register<ImitateMouseClick>();
  Register<VertexViewer>();
}

}  // namespace Tessark
