#pragma once

#include <string>

#include "platform/services/channel/channel_records.h"

namespace Engine::Channel {

/// The channel's operations. Each returns at once; its result reaches the `Listener` later.
class Sdk : public HostObject {
 public:
  /// The stand-in, unless a real one has been provided.
  static Sdk& Get();

  /// Results are addressed to the scene object of this name.
  virtual void SetListener(std::string object_name) = 0;
  virtual void Init() = 0;

  virtual void Login() = 0;
  virtual void SwitchAccount() = 0;
  virtual void Logout() = 0;
  virtual void Pay(const OrderInfo& order, const GameRoleInfo& role) = 0;
  /// Has no result.
  virtual void ReportRole(const GameRoleInfo& role, bool is_new) = 0;
  virtual void EnterUserCenter() = 0;
  virtual void Exit() = 0;

  static void Declare(Class<Sdk>& c);
};

}  // namespace Engine::Channel
