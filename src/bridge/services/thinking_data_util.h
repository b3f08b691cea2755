#pragma once

#include <string>

#include "core/engine.h"
#include "platform/services/analytics.h"

namespace Tessark {

/// Passes events and properties to the analytics SDK.
class ThinkingDataUtil : public ScriptComponent {
 public:
  using Properties = Analytics::Properties;

  /// Creates the component and starts the SDK: at the first use, and again after a scene load.
  static ThinkingDataUtil& Instance();

  /// Tracks the event of this name with its properties.
  void CustomEvent(const std::string& event, const Properties& properties = {});
  /// Names the account that later events belong to.
  void Login(const std::string& account_id);
  /// The SDK's id of this device's player.
  std::string GetDistinctId();
  /// Sets properties of the player's profile.
  void UserSet(const Properties& properties);
  /// Sets properties that every later event carries.
  void SetSuperProperties(const Properties& properties);

  static void Declare(Class<ThinkingDataUtil>& c);

 private:
  static const std::string& app_id();
  static const std::string& server_url();

  static inline Ref<ThinkingDataUtil> __instance;
};

}  // namespace Tessark
