/*
 * Registers the bridge's classes, the SDK first and then its forwarders and services, in a single
 * call, so that a caller needs none of their headers. A class missing from the list is not
 * registered here, whatever its own `Declare` says.
 */
#include "bridge/classes.h"

#include "bridge/forwarders/av_pro_util.h"
#include "bridge/forwarders/call_lua_obj.h"
#include "bridge/forwarders/collision_call_back.h"
#include "bridge/forwarders/mount_script.h"
#include "bridge/forwarders/physice_util.h"
#include "bridge/sdk.h"
#include "bridge/services/google_play_util.h"
#include "bridge/services/quick_sdk_util.h"
#include "bridge/services/social_ex.h"
#include "bridge/services/thinking_data_util.h"

namespace Tessark {

void RegisterBridgeClasses() {
  Register<SDK>();
  Register<AVProUtil>();
  Register<CallLuaObj>();
  Register<CollisionCallBack>();
  Register<MountScript>();
  Register<PhysiceUtil>();
  Register<GooglePlayUtil>();
  Register<QuickSDKUtil>();
  Register<SocialEx>();
  Register<ThinkingDataUtil>();
}

}  // namespace Tessark
