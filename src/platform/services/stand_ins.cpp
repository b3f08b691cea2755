#include "platform/services/stand_ins.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace Engine {

void Declare(Enum<Outcome>& e) {
  e.Name("Engine.Outcome");
  e.Value("Succeed", Outcome::kSucceed);
  e.Value("Fail", Outcome::kFail);
  e.Value("Cancel", Outcome::kCancel);
}

Outcome StandIns::Ask(std::string_view service) {
  // emplace reports true only for a name not yet in the set, so a second request to the same
  // service logs nothing.
  if (Use<StandIns>().announced_.emplace(service).second) {
    Log::Info("The {} is a local stand-in", service);
  }
  return outcome();
}

void StandIns::Declare(Class<StandIns>& c) {
  c.Name("Engine.StandIns");
  c.Property<&StandIns::outcome, &StandIns::set_outcome>("outcome");
}

}  // namespace Engine
