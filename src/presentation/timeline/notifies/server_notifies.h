/*
 * Defines notify kinds that carry values but no behaviour on this side. They inherit the empty
 * begin, update and end of `Notify`, so playing one here changes nothing.
 */
#pragma once

#include <string>

#include "presentation/timeline/notify.h"

// The kinds that are only data here: the game's server gives them their meaning.

namespace Tessark {

class ServerNotify : public Notify {
 public:
  // Every kind below inherits this answer; one derived straight from `Notify` would report false.
  bool RunInServer() const override { return true; }
};

class BreakNotify : public ServerNotify {
 public:
  static void Declare(Class<BreakNotify>& c);
};

class CustomNotify : public ServerNotify {
 public:
  std::string begin_func;
  std::string end_func;
  std::string update_func;
  std::string param_string;
  float param_float = 0;
  int param_int = 0;
  Vector3 param_vector;
  Quaternion param_quat;

  static void Declare(Class<CustomNotify>& c);
};

class FreeNotify : public ServerNotify {
 public:
  static void Declare(Class<FreeNotify>& c);
};

class HitNotify : public ServerNotify {
 public:
  float damage_mult = 1;
  std::string mark;

  static void Declare(Class<HitNotify>& c);
};

class MissileNotify : public ServerNotify {
 public:
  float damage_mult = 1;
  std::string mark;

  static void Declare(Class<MissileNotify>& c);
};

}  // namespace Tessark
