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

  void CustomEvent(const std::string& event, const Properties& properties = {});
  void Login(const std::string& account_id);
  std::string GetDistinctId();
  void UserSet(const Properties& properties);
  void SetSuperProperties(const Properties& properties);

  static void Declare(Class<ThinkingDataUtil>& c);

 private:
  static const std::string& app_id();
  static const std::string& server_url();

  static inline Ref<ThinkingDataUtil> __instance;
};

}  // namespace Tessark
