#pragma once

#include <string>
#include <vector>

#include "platform/reflect/declarations.h"

namespace Engine {

/// The push SDK. Results and notifications reach the scene object "SDK" as messages by name.
class PushService {
 public:
  /// The stand-in, unless a real one has been provided.
  static PushService& Get();

  virtual ~PushService() = default;

  /// Answers with "OnGetRegistrationId", unless it fails.
  virtual void Register() = 0;
  virtual void SetTags(const std::vector<std::string>& tags) = 0;
  virtual void SetAlias(const std::string& alias) = 0;

  /// Notifies this device itself, as if the player had then opened the notification.
  virtual void SendTestNotification(const std::string& json) = 0;

  static void Declare(Class<PushService>& c);
};

}  // namespace Engine
