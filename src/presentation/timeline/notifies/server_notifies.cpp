/*
 * Describes the server-run notify kinds to the class system, each under its public name and with
 * its authored fields. Every kind names `Notify` as its base here, although in C++ it derives from
 * `ServerNotify`, which has no declaration of its own. The field strings repeat the member names,
 * so renaming a member means deciding whether its declared name changes too.
 */
#include "presentation/timeline/notifies/server_notifies.h"

namespace Tessark {

void BreakNotify::Declare(Class<BreakNotify>& c) {
  c.Name("Tessark.Action.BreakNotify").Base<Notify>().WithoutClassTable();
}

void CustomNotify::Declare(Class<CustomNotify>& c) {
  c.Name("Tessark.Action.CustomNotify").Base<Notify>().WithoutClassTable();
  c.Field<&CustomNotify::begin_func>("begin_func", kAuthored);
  c.Field<&CustomNotify::end_func>("end_func", kAuthored);
  c.Field<&CustomNotify::update_func>("update_func", kAuthored);
  c.Field<&CustomNotify::param_string>("param_string", kAuthored);
  c.Field<&CustomNotify::param_float>("param_float", kAuthored);
  c.Field<&CustomNotify::param_int>("param_int", kAuthored);
  c.Field<&CustomNotify::param_vector>("param_vector", kAuthored);
  c.Field<&CustomNotify::param_quat>("param_quat", kAuthored);
}

void FreeNotify::Declare(Class<FreeNotify>& c) {
  c.Name("Tessark.Action.FreeNotify").Base<Notify>().WithoutClassTable();
}

// The two fields match those of `MissileNotify`, but each kind declares its own, so a change here
// does not reach the other.
void HitNotify::Declare(Class<HitNotify>& c) {
  c.Name("Tessark.Action.HitNotify").Base<Notify>().WithoutClassTable();
  c.Field<&HitNotify::damage_mult>("damage_mult", kAuthored);
  c.Field<&HitNotify::mark>("mark", kAuthored);
}

void MissileNotify::Declare(Class<MissileNotify>& c) {
  c.Name("Tessark.Action.MissileNotify").Base<Notify>().WithoutClassTable();
  c.Field<&MissileNotify::damage_mult>("damage_mult", kAuthored);
  c.Field<&MissileNotify::mark>("mark", kAuthored);
}

}  // namespace Tessark
