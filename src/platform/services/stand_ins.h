#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/reflect/declarations.h"
#include "platform/system/world.h"

namespace Engine {

/// What a stand-in service answers the next call with.
enum class Outcome { kSucceed, kFail, kCancel };
void Declare(Enum<Outcome>& e);

/// What the local stand-ins for outside services have in common. None of them sends anything
/// anywhere.
class StandIns : public Service {
 public:
  /// How the requests that are made from now on will end.
  static Outcome outcome() { return Use<StandIns>().outcome_; }
  static void set_outcome(Outcome outcome) { Use<StandIns>().outcome_ = outcome; }

  /// How a request to the named service ends. The first one says in the log that it is a stand-in.
  static Outcome Ask(std::string_view service);

  static void Declare(Class<StandIns>& c);

 private:
  Outcome outcome_ = Outcome::kSucceed;
  std::set<std::string, std::less<>> announced_;
};

}  // namespace Engine
