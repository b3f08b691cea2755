#include "devtools/classes.h"

#include "devtools/client.h"
#include "devtools/controller.h"
#include "devtools/imitate_mouse_click.h"
#include "devtools/test_water_waves_gui.h"
#include "devtools/vertex_viewer.h"

namespace Tessark {

void RegisterDevtoolClasses() {
  Register<Client>();
  Register<Controller>();
  Register<ImitateMouseClick>();
  Register<testWaterWavesGUI>();
  Register<VertexViewer>();
}

}  // namespace Tessark
