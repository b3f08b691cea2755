/*
 * Checks how C++ members reach Lua and how script values come back. The types declare their
 * members, the fixture registers four of them before each test, and Lua chunks then use them
 * through the globals Probe, probe and game. Inside a chunk, same compares two values and fails
 * looks for a part of an error's text, while the C++ side reads globals, object state and logged
 * errors. Locals end with their chunk, so whatever a later chunk needs is kept in a global.
 * Destroyed scene objects go only when a frame runs, which is why many tests are split in two
 * around RunFrames.
 */
#include "core/binding/delegate_factory.h"
#include "core/boot/game_mgr.h"
#include "core/lua/lua_script_mgr.h"
#include "core/lua/lua_string_buffer.h"
#include "core/lua/lua_table.h"
#include "support/allocations.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

// The gap between 0 and 4 lets a test tell a value from its position: 4.9 truncates to 4, which is
// Right, while 9 belongs to no name and is refused by a field of this type.
enum class Side { kLeft, kRight = 4 };

void Declare(Enum<Side>& e) {
  // The dotted name puts the enumeration inside the table of Test.Probe, so scripts reach it as
  // Probe.Side. The value names are listed in this order by the error for an unknown name, "only
  // Left, Right".
  e.Name("Test.Probe.Side");
  e.Value("Left", Side::kLeft);
  e.Value("Right", Side::kRight);
}

// The fixture does not register this type. A script meets it first as the result of Probe.Secret,
// and its members must then be found from the declaration alone.
struct Secret : HostObject {
  int hidden = 7;

  static void Declare(Class<Secret>& c) {
    // Without a class table Test.Secret stays nil for scripts, though an instance still answers
    // for its field.
    c.Name("Test.Secret").WithoutClassTable();
    c.Field<&Secret::hidden>("hidden", kHidden);
  }
};

/// Has a member for each way that a value can cross.
struct Probe : HostObject {
  Side side = Side::kLeft;
  // Three items make 2 the last valid index and 3 the first that is out of bounds.
  Array<float> numbers{1, 2, 3};
  // One item that holds no text, so that reading index 0 meets a slot that exists but is null,
  // which has an error of its own.
  Array<std::optional<std::string>> texts{std::nullopt};
  List<std::string> names;
  Shared<LuaStringBuffer> bytes;
  // Empty until a script assigns it. Fire dereferences it as it stands, so a script assigns a
  // delegate before it fires.
  Shared<EventAction> action;
  std::optional<std::string> text;
  Ray ray;
  Bounds bounds;
  Quaternion turn;
  Value any;

  static void Declare(Class<Probe>& c) {
    c.Name("Test.Probe").Base<HostObject>();
    // Takes no arguments, so Probe(1) matches no constructor and the error names the member as
    // Test.Probe.New.
    c.Constructor<>();
    c.Field<&Probe::side>("side");
    c.Field<&Probe::numbers>("numbers");
    c.Field<&Probe::texts>("texts");
    c.Field<&Probe::names>("names");
    c.Field<&Probe::bytes>("bytes");
    c.Field<&Probe::action>("action");
    c.Field<&Probe::text>("text");
    c.Field<&Probe::ray>("ray");
    c.Field<&Probe::bounds>("bounds");
    c.Field<&Probe::turn>("turn");
    c.Field<&Probe::any>("any");
    c.Method("Fire", [](Probe& self) { self.action->Invoke(); });
    // The five overloads of Which take one argument each, so the count cannot decide between them
    // and the type has to. Each returns a word that tells which one ran.
    c.Static("Which", [](int) { return "number"; });
    c.Static("Which", [](std::string_view) { return "text"; });
    c.Static("Which", [](Vector3) { return "vector"; });
    // The overload test expects a bounds value built by a script to fit none of the five, this one
    // included.
    c.Static("Which", [](Bounds) { return "bounds"; });
    c.Static("Which", [](SceneObject&) { return "object"; });
    // A number could stand for either parameter. Pick(4) is expected to take this overload, while
    // "Right" and Side.Left go to the one for the enumeration.
    c.Static("Pick", [](int) { return "number"; });
    c.Static("Pick", [](Side) { return "side"; });
    // The tuple becomes two Lua results. For ("-2.9", {true, false, nil, true}) they are -2, since
    // the text is read as a number and truncated, and 2, since the list ends at its first nil.
    c.Static("Both", [](int a, const std::vector<bool>& b) { return std::tuple(a, b.size()); });
    c.Static("Secret", [] { return Make<Secret>(); });
  }
};

/// Notes, as it goes, what the field that held it holds by then.
struct Keeper : HostObject {
  // Points at the owner's field, not at a keeper, so the destructor can see what has replaced it.
  // Neither pointer owns anything, and both targets must outlive the keeper.
  const Shared<Keeper>* field = nullptr;
  std::string* seen = nullptr;

  ~Keeper() override {
    // While seen is null nothing is written. The test sets it on the first keeper alone, so the
    // replacement, which dies later, does not touch a string that may be gone.
    if (seen) *seen = *field ? "the next" : "none";
  }

  static void Declare(Class<Keeper>& c) {
    c.Name("Test.Keeper").Base<HostObject>();
    c.Constructor<>();
  }
};

/// Members of plain numbers, booleans and objects, which the entries run without building values.
struct Gauge : HostObject {
  // Eight bits make the limits easy to reach: -128 is stored, while 128 and 300 are refused rather
  // than wrapped.
  int8_t level = 0;
  std::string name;
  // Does not keep the transform alive. Once its scene object is destroyed the reference reads as
  // empty, and scripts get nil from both the property and the method.
  Ref<Transform> anchor;
  Shared<Keeper> keeper;

  // Looks the global up by name at the moment of the call, so a script can define a new poke
  // before each use and replace it from within.
  static void Poke() { LuaScriptMgr::Instance->CallLuaFunction("poke"); }

  static void Declare(Class<Gauge>& c) {
    c.Name("Test.Gauge").Base<HostObject>();
    c.Constructor<>();
    c.Field<&Gauge::level>("level");
    // The getter may give nil, but the setter takes a reference and so has no way to accept it:
    // assigning nil fails with "Transform expected, got nil".
    c.Property(
        "anchor", [](Gauge& self) { return self.anchor; },
        [](Gauge& self, Transform& anchor) { self.anchor = &anchor; });
    // Sum(1, 0.5, true) gives 1 + 0.5 + 1 = 2.5, and Sum("2", 0.5, false) gives 2 + 0.5 + 0 = 2.5,
    // so a number written as text passes too. The boolean is strict: 1 in its place is an error.
    c.Method("Sum", [](Gauge&, int8_t a, double b, bool c) { return a + b + (c ? 1 : 0); });
    c.Method("Anchor", [](Gauge& self) { return self.anchor; });
    c.Field<&Gauge::keeper>("keeper");
    // A value read as the getter gives it could not reach this setter, whatever the road.
    c.Property(
        "children", [](Gauge& self) { return self.anchor ? self.anchor->child_count() : 0; },
        [](Gauge& self, Transform& anchor) { self.anchor = &anchor; });
    // Returns a transform whose scene object was destroyed during the call. The result has to be
    // checked after the function has run, and reaches the script as nil.
    c.Static("Doomed", [](Transform& transform) -> Transform& {
      transform.object().DestroyNow();
      return transform;
    });
    // Each runs the script global "poke" and then uses the gauge again, by words unless it takes
    // or gives a text.
    c.Method("Poke", [](Gauge& self) {
      Poke();
      // Touches the object after the script has released its userdata. Without something that
      // holds the gauge for the length of the call, this would write to freed memory.
      ++self.level;
    });
    // Here the released object is also the result, so it has to live until a new userdata has been
    // made for it.
    c.Method("PokeAndGive", [](Gauge& self) -> Gauge& {
      Poke();
      return self;
    });
    c.Method("PokeAndName", [](Gauge& self, const std::string& name) -> Gauge& {
      Poke();
      // The text is copied only after the poke, so it must stay readable across the full
      // collection that the poke runs.
      self.name = name;
      return self;
    });
    // The gauge comes as a plain argument, not as the receiver, and needs the same hold. From
    // level 0 the result is 1.
    c.Static("PokeOther", [](Gauge& other) {
      Poke();
      return ++other.level;
    });
    c.Property(
        "poked",
        [](Gauge& self) {
          Poke();
          return self.level;
        },
        [](Gauge& self, int8_t level) {
          Poke();
          self.level = level;
        });
    c.Property("poked_name", [](Gauge& self) {
      Poke();
      return self.name;
    });
    c.Static("Same", [](Gauge& gauge) -> Gauge& { return gauge; });
    // The two parameters differ on nil: the child is a reference and refuses it, the parent may be
    // empty, which detaches the child and makes the result nil.
    c.Static("Parent", [](Transform& child, Ref<Transform> parent) {
      child.SetParent(parent, false);
      return child.parent();
    });
  }
};

// Registers the types and prepares the three globals that the chunks below use. GoogleTest builds
// a new fixture for each test, so a test may set probe to nil without harm to the next.
class BindingTest : public HostTest {
 protected:
  // The registrations come before the chunk because its first statement already reads Test.Probe
  // and constructs one. Secret is left out on purpose, as its own test depends on that.
  BindingTest() {
    Register<Side>();
    Register<Probe>();
    Register<Keeper>();
    Register<Gauge>();
    Lua("Probe = Test.Probe; probe = Probe(); game = Tessark.GameMgr.instance");
  }
};

// Members are fetched with a dot and called by fails, so the receiver is written out and counts as
// an argument: GotoState with game alone is reported as taking '1'. Types are checked before use,
// and 0 / 0, which is not a number, is refused as out of range for the state.
TEST_F(BindingTest, ErrorsNameTheMemberAndWhatWasWrong) {
  Lua(R"(
    local GameMgr = Tessark.GameMgr
    fails("no overload for method 'Tessark_GameMgr.GotoState' takes '1' arguments", game.GotoState, game)
    fails("Tessark.GameMgr expected, got nil", GameMgr.GotoState, nil, 2)
    fails("Tessark.GameMgr expected, got Probe", GameMgr.GotoState, probe, 2)
    fails("number expected, got table", GameMgr.GotoState, game, {})
    fails("out of range", GameMgr.GotoState, game, 0 / 0)
    fails("Transform expected, got GameMgr", GameMgr.FindChildTransformRecursively, "a", game)
    fails("string expected, got nil", GameMgr.FindChildTransformRecursively, nil, game.transform)
    fails("Type expected, got nil", game.object.AddComponent, game.object, 1)
    fails("Type expected, got GameMgr", game.object.AddComponent, game.object, game)
    fails("#3 to 'Log' (string expected, got nil", Debugger.Log, "{0} {1}", "a", nil)
    fails("unknown member name state", function() return GameMgr.state end)
    fails("unknown member name nothing", function() return game.nothing end)
    fails("field or property transform does not exist", function() game.transform = nil end)
    fails("Tessark.GameMgr class does not have a constructor function", GameMgr)
    fails("invalid arguments to method: Test.Probe.New", Probe, 1)
    fails("invalid arguments to method: Test_Probe.Both, pos 2", Probe.Both, 1, 2)
    same(tostring(Probe), "Table: Test.Probe")
  )");
}

// Lua names a function by how it is called, and not at all in a tail call or a `pcall`; the errors
// name the member whatever way it is called, and count its arguments as Lua does.
TEST_F(BindingTest, ArgumentErrorsNameTheMemberHoweverItIsCalled) {
  // The same missing number has two positions. In the plain call gauge:Sum(1, nil, true) Lua knows
  // a method is being called and leaves the receiver out, so it is #2; behind return the call is a
  // tail call, that knowledge is lost, and it is #3. Getters are reached by taking the first entry
  // of the member's pair in the metatable and calling it with the wrong object.
  Lua(R"lua(
    local gauge, transform = Test.Gauge(), game.transform
    fails("bad value assigned to 'level' (number expected, got boolean)", function() gauge.level = true end)
    fails("bad value assigned to 'local_position' (Vector3 expected, got string)",
          function() transform.local_position = "x" end)
    fails("bad value assigned to 'time_scale' (number expected, got table)",
          function() Engine.Time.time_scale = {} end)
    fails("bad argument #1 to 'level' (Test.Gauge expected, got GameMgr)", rawget(getmetatable(gauge), "level")[1], game)

    local sum = gauge.Sum
    fails("bad argument #2 to 'Sum' (number expected, got nil)", function() gauge:Sum(1, nil, true) end)
    fails("bad argument #3 to 'Sum' (number expected, got nil)", function() return gauge:Sum(1, nil, true) end)
    fails("bad argument #3 to 'Sum' (number expected, got nil)", function() sum(gauge, 1, nil, true) end)
    fails("calling 'Sum' on bad self (Test.Gauge expected, got nil)", function() local t = {Sum = sum} t:Sum(1, 0, true) end)
    fails("bad argument #1 to 'New' (number expected, got string)", Tessark.Vector2P, "a", 1)
    fails("bad argument #2 to 'Both' (item 2: boolean expected, got number)", Probe.Both, 1, {true, 1})

    -- A number that an integer parameter cannot hold, by words and by values.
    fails("bad value assigned to 'level' (the number 300 is out of range for an integer)",
          function() gauge.level = 300 end)
    fails("bad argument #1 to 'Sum' (the number 1e+300 is out of range for an integer)",
          function() gauge:Sum(1e300, 0, true) end)
    fails("bad argument #2 to 'New' (the number 1e+300 is out of range for an integer)",
          Tessark.Vector2P, 1, 1e300)
    fails("bad argument #1 to 'GotoState' (the number -1e+300 is out of range for an integer)",
          function() game:GotoState(-1e300) end)
  )lua");
}

TEST_F(BindingTest, SimpleMembersKeepEveryCheck) {
  Lua(R"lua(
    local Gauge = Test.Gauge
    local gauge = Gauge()
    same(gauge:Sum(1, 0.5, true), 2.5)
    same(gauge:Sum("2", 0.5, false), 2.5)
    fails("128 is out of range", gauge.Sum, gauge, 128, 0, true)
    fails("out of range", gauge.Sum, gauge, 0 / 0, 0, true)
    fails("#3 to 'Sum' (number expected, got nil)", gauge.Sum, gauge, 1, nil, true)
    fails("#4 to 'Sum' (boolean expected, got number)", gauge.Sum, gauge, 1, 0, 1)
    fails("Test.Gauge expected, got nil", gauge.Sum, nil, 1, 0, true)
    fails("Test.Gauge expected, got nil", gauge.Sum, io.stdout, 1, 0, true)
    fails("Test.Gauge expected, got Transform", gauge.Sum, game.transform, 1, 0, true)
    fails("'Test_Gauge.Sum' takes '5' arguments", gauge.Sum, gauge, 1, 0, true, 1)
    fails("'Test_Gauge.Sum' takes '3' arguments", gauge.Sum, gauge, 1, 0)
    gauge.level = -128
    same(gauge.level, -128)
    fails("out of range", function() gauge.level = 1e300 end)
    fails("number expected, got boolean", function() gauge.level = true end)
    Gauge.Same(gauge).level = 5
    same(gauge.level, 5)

    local child, parent = Engine.SceneObject.New("Child"), Engine.SceneObject.New("Parent")
    assert(Gauge.Parent(child.transform, parent.transform) == parent.transform)
    same(Gauge.Parent(child.transform, nil), nil)
    fails("#1 to 'Parent' (Transform expected, got SceneObject)", Gauge.Parent, child, nil)
    fails("#2 to 'Parent' (Transform expected, got Gauge)", Gauge.Parent, child.transform, gauge)
    fails("#2 to 'Parent' (Transform expected, got GameMgr)", Gauge.Parent, child.transform, game)
    fails("Transform expected, got number", function() gauge.children = 1 end)
    same(Gauge.Doomed(Engine.SceneObject.New("Doomed").transform), nil)
    fails("#1 to 'Same' (Gauge expected, got Transform)", Gauge.Same, child.transform)
    gauge.anchor = parent.transform
    assert(gauge.anchor == parent.transform and gauge:Anchor() == parent.transform)
    fails("Transform expected, got nil", function() gauge.anchor = nil end)
    fails("Transform expected, got SceneObject", function() gauge.anchor = parent end)
    Engine.Object.Destroy(parent)
    kept = {gauge, child, parent.transform}
  )lua");
  // Destroy was only requested in the chunk above, so the parent goes during this frame. The
  // objects were stored in the global kept because the locals ended with that chunk.
  RunFrames();
  // The userdata of the destroyed transform still exists but now counts as nil: it is refused even
  // for the second parameter, which does accept a plain nil.
  Lua(R"lua(
    local gauge, child, gone = kept[1], kept[2], kept[3]
    same(gauge.anchor, nil)
    same(gauge:Anchor(), nil)
    same(child.transform.parent, nil)
    fails("#1 to 'Parent' (Transform expected, got nil)", Test.Gauge.Parent, gone, nil)
    fails("#2 to 'Parent' (Transform expected, got nil)", Test.Gauge.Parent, child.transform, gone)
  )lua");
}

TEST_F(BindingTest, AnObjectThatItsOwnMemberReleasesLivesUntilTheMemberReturns) {
  // Each use gets a new gauge whose userdata is released by hand, followed by a collection, while
  // the member is still running. The poke then replaces itself with an empty function, because a
  // use may poke twice: PokeAndName releases the gauge, and reading poked_name from its result
  // pokes again and must find "given". After the use the old userdata counts as nil.
  Lua(R"lua(
    local uses = {
      function(gauge) gauge:Poke() end,
      function(gauge) gauge.poked = 3 end,
      function(gauge) same(gauge.poked, 0) end,
      function(gauge) same(gauge.poked_name, "") end,
      function(gauge) same(gauge:PokeAndGive().level, 0) end,
      function(gauge) same(gauge:PokeAndName("given").poked_name, "given") end,
      function(gauge) same(Test.Gauge.PokeOther(gauge), 1) end,
    }
    for _, use in ipairs(uses) do
      local gauge = Test.Gauge()
      function poke()
        getmetatable(gauge).__gc(gauge)
        collectgarbage()
        poke = function() end
      end
      use(gauge)
      fails("Test.Gauge expected, got nil", gauge.Poke, gauge)
    end
  )lua");
}

TEST_F(BindingTest, AFieldLetsGoOfItsOldValueOnlyOnceItHoldsTheNewOne) {
  // The collection leaves the field as the holder of the first keeper, so that replacing it there
  // destroys the keeper at once.
  Lua("gauge = Test.Gauge() gauge.keeper = Test.Keeper() collectgarbage()");
  auto& gauge = FromValue<Gauge&>(GetGlobal("gauge"));
  std::string seen;
  // The first keeper is told where its holder is and where to write. Both are set from C++ because
  // the script knows neither member.
  gauge.keeper->field = &gauge.keeper;
  gauge.keeper->seen = &seen;
  Lua("gauge.keeper = Test.Keeper()");
  // "The next" proves the order: the new keeper is stored first and the old one released after.
  // With the opposite order the destructor would find the field empty and write "none".
  EXPECT_EQ(seen, "the next");
}

TEST_F(BindingTest, EveryPushIsANewUserdataAndADestroyedObjectIsNone) {
  // Two reads of object.transform give two userdata that are equal but not rawequal, so scripts
  // must compare with == and not use them as table keys. Until the frame ends a destroyed object
  // keeps its name and differs from another one.
  Lua(R"(
    object = Engine.SceneObject.New("Doomed")
    transform = object.transform
    assert(transform == object.transform and not rawequal(transform, object.transform))
    assert(transform ~= game.transform and Engine.Transform ~= Engine.SceneObject)
    probe.any = object
    other = Engine.SceneObject.New("Also doomed")
    Engine.Object.Destroy(object)
    Engine.Object.Destroy(other)
    same(object.name, "Doomed") assert(object ~= other)
  )");
  // Turns both doomed objects into objects that are gone. From here on they equal nil and also
  // each other.
  RunFrames();
  // Ten new objects are made so that freed slots are taken again. The stale userdata and the value
  // in probe.any must still read as nil and not as one of the newcomers.
  Lua(R"(
    for i = 1, 10 do Engine.SceneObject.New("Takes the slot") end
    same(probe.any, nil)
    assert(Engine.Object.__eq(object, nil) and object == other and object ~= game.object)
    fails("attempt to index name on a nil value", function() return object.name end)
    fails("Transform expected, got nil", game.transform.SetParent, game.transform, transform, true)
  )");
}

// As with `==`, an object that is gone equals nil and every other that is gone; Equals answers for
// it too, and for any value it is given.
TEST_F(BindingTest, EqualsAnswersForAnyValueAndForAnObjectThatIsGone) {
  // These are globals because the second chunk needs them. Destroying the scene object also takes
  // its transform, so doomed_transform becomes a second object that is gone.
  Lua(R"lua(
    live, doomed = Engine.SceneObject.New("Live"), Engine.SceneObject.New("Doomed")
    doomed_transform, released = doomed.transform, Probe()
    Engine.Object.Destroy(doomed)
  )lua");
  RunFrames();
  // The Probe is released by its own __gc and needs no frame. Each row holds a value and the two
  // expected answers, and released must answer as doomed does. The row number is added to both
  // sides of a comparison so that a failure shows its row.
  Lua(R"lua(
    released:__gc()
    --       other             live:Equals  doomed:Equals
    local cases = {
      {nil,                false, true},
      {0,                  false, false},
      {"Live",             false, false},
      {{},                 false, false},
      {live,               true,  false},
      {doomed,             false, true},
      {doomed_transform,   false, true},
      {released,           false, true},
      {probe,              false, false},
    }
    for i, case in ipairs(cases) do
      same(tostring(live:Equals(case[1])) .. " " .. i, tostring(case[2]) .. " " .. i)
      same(tostring(doomed:Equals(case[1])) .. " " .. i, tostring(case[3]) .. " " .. i)
      same(released:Equals(case[1]), case[3])
    end
    for _, wrong in ipairs{false, 1, {}} do
      fails("bad argument #1 to 'Equals' (Runtime.Object expected, got nil)", live.Equals, wrong, live)
    end
  )lua");
}

TEST_F(BindingTest, AReleasedUserdataNeverReachesTheObjectThatTakesItsSlot) {
  // The second __gc comes when fresh may already occupy the slot that stale had. It must do
  // nothing, or fresh would be freed through a userdata that does not own it.
  Lua(R"(
    local stale = Probe()
    stale:__gc()
    local fresh = Probe()
    fails("on a nil value", function() return stale.side end)
    stale:__gc()
    same(tostring(fresh.side), "Left")
  )");
}

TEST_F(BindingTest, CollectingAUserdataFreesItsObject) {
  const ObjectTable& objects = LuaScriptMgr::Instance->lua->objects;
  // Garbage from the start of the game is collected before the count is taken; otherwise the later
  // collection could free more than the hundred probes and the sizes would differ.
  Lua("collectgarbage()");
  const size_t before = objects.size();
  Lua("for i = 1, 100 do Probe() end collectgarbage()");
  EXPECT_EQ(objects.size(), before);
}

TEST_F(BindingTest, OverloadsGoByCountAndThenByType) {
  Lua(R"(
    same(Probe.Which(1.5), "number")
    same(Probe.Which("1"), "text")
    same(Probe.Which(Vector3(1, 2, 3)), "vector")
    same(Probe.Which(game.object), "object")
    for _, unfit in ipairs{true, {}, game, Bounds(Vector3(), Vector3())} do
      fails("invalid arguments to method: Test.Probe.Which", Probe.Which, unfit)
    end
    local truncated, count = Probe.Both("-2.9", {true, false, nil, true})
    same(truncated, -2) same(count, 2)
  )");
}

// Side.Right is one cached userdata, while IntToEnum builds a new one that is equal to it.
// IntToEnum(4.9) truncates to 4; anything that is not a number counts as 0, so even "Right" gives
// Left there. An undeclared 9 can be built but not assigned. In the loop side is set to 0 first,
// so that each of the three forms has to do its own work.
TEST_F(BindingTest, EnumerationsAreCachedAndTakeNumbersAndNames) {
  Lua(R"lua(
    local Side = Probe.Side
    assert(rawequal(Side.Right, Side.Right))
    assert(Side.IntToEnum(4.9) == Side.Right and not rawequal(Side.IntToEnum(4), Side.Right))
    same(Side.IntToEnum(9):ToInt(), 9)
    assert(Side.IntToEnum("Right") == Side.Left and Side.IntToEnum() == Side.Left)
    for _, right in ipairs{4, "Right", Side.Right} do
      probe.side = 0
      probe.side = right
      same(probe.side, Side.Right)
    end
    for _, wrong in ipairs{9, "Up", Engine.Platform.Ios, true} do
      fails("Side", function() probe.side = wrong end)
    end
    fails("field Up does not exist", function() return Side.Up end)
    fails("bad value assigned to 'side' (Test.Probe.Side has no value Up, only Left, Right)", function() probe.side = "Up" end)
    same(Probe.Pick("Right"), "side") same(Probe.Pick(Side.Left), "side") same(Probe.Pick(4), "number")
    fails("#1 to 'Pick' (Test.Probe.Side has no value Up, only Left, Right)", Probe.Pick, "Up")
  )lua");
}

// Index 1.9 truncates to 1, and the 5 written through the local is seen through probe.numbers, so
// both reach the same array. Items are stricter than parameters: the text "1" is refused for a
// float.
TEST_F(BindingTest, ArraysCountFromZeroAndCheckTheirBoundsAndItems) {
  Lua(R"(
    local numbers = probe.numbers
    numbers[1.9] = 5
    same(numbers.Length, 3) same(numbers[0], 1) same(probe.numbers[1], 5)
    fails("array index out of bounds: 3 3", function() return numbers[3] end)
    fails("array index 0 is null", function() return probe.texts[0] end)
    fails("trying to set object type is not correct", function() numbers[0] = "1" end)
    fails("out of range", function() numbers[3] = 1 end)
  )");
}

// The local names must keep the list alive after its probe is collected. Add, Add and Set leave c,
// b; removing c leaves one item.
TEST_F(BindingTest, AContainerFieldIsTheOwnersOwnAndOutlivesIt) {
  Lua(R"(
    local names = probe.names
    names:Add("a") names:Add("b") names:Set(0, "c")
    same(probe.names:Get(0), "c")
    probe = nil
    collectgarbage()
    assert(names:Remove("c") and not names:Contains("c") and names.Count == 1)
    fails("string expected, got boolean", names.Add, names, true)

    local data = game.game_mgr_data
    data:Remove("config_check") data:Set("added", Vector2(1, 2))
    fails("same key", data.Add, data, "added", 1)
    same(data.Keys[1], "host_vserion") same(data.Keys[4], "added") same(data:Get("missing"), nil)
  )");
  // Reading the entry from C++ shows that the script changed the component's own dictionary and
  // not a copy.
  EXPECT_EQ(GameMgr::instance->game_mgr_data["added"], Value(Vector2(1, 2)));
}

TEST_F(BindingTest, TextsBytesAndLibraryValuesCrossBothWays) {
  // A text field takes a boolean or a number and gives it back as text, true becoming "True". The
  // bytes hold a zero in the middle, so their length must travel with them: a copy that stops at
  // the zero would return "a". Ray takes the direction first and the origin second. In an untyped
  // field bounds come back as userdata, whereas a plain table comes back as the very same table.
  Lua(R"(
    for value, text in pairs{[true] = "True", [1.5] = "1.5", [Runtime.String("a")] = "a"} do
      probe.text = value
      same(probe.text, text)
    end
    probe.text = nil
    same(probe.text, nil)
    probe.bytes = "a\0b"
    same(probe.bytes, "a\0b")

    probe.ray = Ray(Vector3(0, 0, 1), Vector3(1, 2, 3))
    same(probe.ray.origin, Vector3(1, 2, 3))
    probe.bounds = Bounds(Vector3(1, 1, 1), Vector3(2, 2, 2))
    same(probe.bounds.class, "Bounds")
    probe.any = probe.bounds
    same(type(probe.any), "userdata") same(probe.any.max, Vector3(2, 2, 2))
    local plain = {}
    probe.any = plain
    assert(rawequal(probe.any, plain))
  )");
  EXPECT_EQ(FromValue<Probe>(GetGlobal("probe")).ray.direction, kForward);
}

TEST_F(BindingTest, VectorsAreMadeAndTakenApartByTheFunctionsFoundAtTheStart) {
  // A table passes as a vector if its fields are numbers or texts that read as numbers, but a
  // missing z is refused, and an error raised while the fields are read reaches the caller.
  // Vector3.Get and Vector3.New are then replaced with error while a position is set and read,
  // which works only if the functions were stored beforehand. They are put back before same
  // compares the result.
  Lua(R"lua(
    local transform = game.transform
    transform.local_position = {x = "4", y = 5, z = 6}
    same(transform.local_position, Vector3(4, 5, 6))
    probe.turn = Quaternion(0.5, -0.25, 0, 2)
    same(tostring(probe.turn), "Quaternion(0.5, -0.25, 0, 2)")

    fails("bad value assigned to 'local_position' (Vector3 expected, got nil)", function() transform.local_position = nil end)
    fails("Vector3 expected, got number", function() transform.local_position = 1 end)
    fails("Vector3 expected, got table", function() transform.local_position = {x = 1, y = 2} end)
    fails("Quaternion expected, got boolean", function() probe.turn = true end)
    local unreadable = setmetatable({}, {__index = function() error("not today", 0) end})
    fails("not today", function() transform.local_position = unreadable end)

    local position = Vector3(7, 8, 9)
    local get, new = Vector3.Get, Vector3.New
    Vector3.Get, Vector3.New = error, error
    transform.local_position = position
    local got = transform.local_position
    Vector3.Get, Vector3.New = get, new
    same(got, position)
  )lua");
  EXPECT_EQ(GameMgr::instance->transform().local_position(), Vector3(7, 8, 9));
}

TEST_F(BindingTest, AClassWithoutATableIsReachedThroughItsDeclaration) {
  Lua("same(Probe.Secret().hidden, 7) same(Probe.Secret().hidden, 7) same(Test.Secret, nil)");
  // Two calls, one message: the missing binding is reported the first time only.
  EXPECT_THAT(TakeErrors(), ElementsAre("the type has no binding: Test.Secret"));
}

TEST_F(BindingTest, DelegatesCombineAndRefusePlainFunctions) {
  // The chain a + b + a - a loses its last a, which leaves a, b and the calls "ab". The first
  // handler clears probe.action while the delegate runs, and b must be called all the same. Adding
  // the plain function print leaves the chain as it was, and a - a leaves nothing, which is nil.
  Lua(R"(
    local calls = ""
    local a = DelegateFactory.EngineEvents_Action(function() calls = calls .. "a" probe.action = nil end)
    local b = DelegateFactory.EngineEvents_Action(function() calls = calls .. "b" end)
    probe.action = a + b + a - a + print
    collectgarbage()
    probe:Fire()
    same(calls, "ab") same(a - a, nil)
    fails("Action expected, got nil", function() probe.action = print end)
    fails("Action expected, got nil", function() return a - print end)
    fails("Action expected", function() probe.action = DelegateFactory.Action_SceneObject(print) end)
    fails("function expected, got table", DelegateFactory.EngineEvents_Action, {})
    fails("takes '2' arguments", DelegateFactory.EngineEvents_Action, print, print)
  )");
  // The misuses inside fails are raised to the script and add nothing to the log, so one message
  // is left.
  EXPECT_THAT(TakeErrors(), ElementsAre("Delegate Engine.Events.Action not register"));
}

TEST_F(BindingTest, ACallWithAnArgumentListReportsTwiceAndRaisesNothing) {
  // The functions stand in the __index table of the metatable and not in the receiver itself, so
  // RawGetFunc has to look through the metatable to find them.
  Lua(R"(receiver = setmetatable({}, {__index = {
    Swap = function(a, b) return b, a end, Fail = function() error("broken") end,
    Kinds = function(a, b, c) return table.concat({type(a), type(b), type(c)}, " ") end}}))");
  const auto receiver = FromValue<Shared<LuaTable>>(GetGlobal("receiver"));
  EXPECT_FALSE(receiver->RawGetFunc("Missing"));
  EXPECT_THAT(receiver->RawGetFunc("Swap")->CallWith(kUp, "a"),
              ElementsAre(ToValue("a"), Value(kUp)));

  // Only where they are declared do bounds become the scripts' own value.
  EXPECT_THAT(receiver->RawGetFunc("Kinds")->CallWith(Bounds{{}, kOne}, kOne, Ray{kUp, kUp}),
              ElementsAre(ToValue("userdata table table")));

  // With an argument list a failure gives an empty result and two messages, the script error with
  // its traceback and then a fixed line.
  EXPECT_THAT(receiver->RawGetFunc("Fail")->CallWith(1), IsEmpty());
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("broken\nstack traceback"), HasSubstr("PCall Fail")));
  // Without a list the failure is reported once, led by the place of the C++ call. Lua:2 is the
  // second line of the chunk above, where Fail is written.
  EXPECT_FALSE(receiver->RawGetFunc("Fail")->Call());
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::ContainsRegex(
                  "^LuaScriptError: tests/core/binding_test\\.cpp:[0-9]+ Lua:2: broken")));
  // Far more arguments than the Lua stack takes. The call must be refused with an error before it
  // runs past the end. "PCall Fail" belongs to every such report and does not name the function
  // Fail, as Swap is called here.
  receiver->RawGetFunc("Swap")->Call(Values(10000));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lua stack overflow"), HasSubstr("PCall Fail")));
  // One more chunk shows that the state still works after the overflow.
  Lua("");
}

TEST_F(BindingTest, AHandleMadeInACoroutineOutlivesIt) {
  // The function is wrapped while a coroutine is running, and that coroutine has ended and been
  // collected by the second Fire. A handle tied to the coroutine's own thread would then point at
  // freed memory. One call inside and one after give 2.
  Lua(R"(
    coroutine.wrap(function()
      probe.action = DelegateFactory.EngineEvents_Action(function() fired = (fired or 0) + 1 end)
      probe:Fire()
    end)()
    collectgarbage()
    probe:Fire()
    same(fired, 2)
  )");
}

TEST_F(BindingTest, EndlessRecursionAndNestingEndInErrors) {
  // The handler fires its own delegate, each time in a new coroutine, until the nesting limit ends
  // it in an error. The list is nested 200000 deep and dropped at once, so freeing it must not use
  // native stack for each level. The last check shows that a script cannot overwrite the first
  // upvalue of a bound function.
  Lua(R"(
    probe.action = DelegateFactory.EngineEvents_Action(function() coroutine.wrap(probe.Fire)(probe) end)
    probe:Fire()
    local chain = List_object()
    for i = 1, 200000 do
      local outer = List_object()
      outer:Add(chain)
      chain = outer
    end
    chain = nil
    collectgarbage()
    same(debug.setupvalue(probe.Fire, 1, 0), nil)
  )");
  // Contains is used because the number of reports on the way out is not part of the rule.
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("C stack overflow")));
}

TEST_F(BindingTest, CallsAndIdleFramesAllocateNothing) {
  Lua(R"(
    local transform = game.transform
    function Hooks.Update()
      transform:SetParent(transform.parent, true)
      transform.local_position = transform.local_position
      game.object:GetComponent(Tessark.GameMgr.GetClassType()).state = 3
      collectgarbage()
    end
  )");
  // Ten frames run uncounted, so that caches and buffers can reach their final size before the
  // next hundred must do without a single allocation. The hook collects in each frame, so userdata
  // made there do not pile up.
  RunFrames(10);
  EXPECT_EQ(CountAllocations([this] { RunFrames(100); }), 0u);
}

}  // namespace
}  // namespace Tessark
