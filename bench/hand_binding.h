#pragma once

struct lua_State;

namespace Bench {

/// Opens the global table `Gadget`: a small class bound by hand, as a careful binding is written
/// without declarations, to measure the binding's cases against. Each member is a `lua_CFunction`
/// of its own behind an index and a new-index function written in Lua. Every entry checks that its
/// object is a gadget that still exists, and the type and range of its argument.
///
/// A gadget has `SetActive(b)`, `width` (an integer), `position` (a vector of the scripts' value
/// library, made by their "Vector3.New" and taken apart by their "Vector3.Get" in the dispatch, as
/// the binding's handlers do) and `child` (a new userdata for each read, as in the binding).
/// `Gadget.New()` makes one with a child, `Gadget.Destroy(g)` ends one. Call it with `lua_cpcall`
/// once the value library has run.
int OpenGadgets(lua_State* L);

}  // namespace Bench
