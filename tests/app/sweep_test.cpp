// Throws hostile values at every member of every class that scripts can reach. Errors are the
// right answer; what fails here is a crash, a hang or a sanitizer's report.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "app/lua_binder.h"
#include "core/boot/game_mgr.h"
#include "core/lua/lua_script_mgr.h"
#include "core/lua/lua_string_buffer.h"
#include "core/lua/lua_table.h"
#include "platform/base/text.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

constexpr int kShards = 6;

constexpr std::string_view kSweepScript = R"lua(
local nan, huge = 0 / 0, 1e300
hostile = {
  nil, true, 0, -1, 0.5, 3, 70000, 2 ^ 31 - 1, -2 ^ 31, 1e30, huge, -huge, nan, "a\0\255", {}, {1, "a"},
  tostring, coroutine.create(print), io.stdout, newproxy(), require("socket.core").tcp(),
  require("lpeg").P(1), doomed, doomed_transform, Engine.Rect(nan, 0, -1, huge), Engine.Rect(0, 0, 1e9, 1e9),
  Engine.Platform.Ios, Engine.Rect.GetClassType(), List_object(), Engine.Rect,
  Vector3(), Vector3(nan, nan, nan), Vector3(1e30, -1e30, 1e30), Vector2(), Vector2(nan, huge),
  Vector2(-1e30, 1e30), Quaternion(0, 0, 0, 0), Color(nan, huge, -1, nan),
  Ray(Vector3(), Vector3()), Ray(Vector3(nan, 0, 0), Vector3(1e30, 0, 0)), {Vector3(nan, 0, 1e30)},
  lively, lively.transform, "",
}
local count = 44
assert(hostile[count] == "")

function hostile_count(with_empty_text) return with_empty_text and count or count - 1 end

-- What each call gave, in order, while it is a table.
outcomes = nil
local function note(...)
  if outcomes then
    local parts = {}
    for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
    outcomes[#outcomes + 1] = table.concat(parts, " ")
  end
  return ...
end
function mark(name) note("member", name) end

-- Calls with plausible arguments, and then with each of them replaced by each hostile value.
function sweep_call(call, values, arity, ...)
  local arguments = {...}
  note(pcall(call, unpack(arguments, 1, arity)))
  for position = 1, arity do
    local plausible = arguments[position]
    for i = 1, values do
      arguments[position] = hostile[i]
      note(pcall(call, unpack(arguments, 1, arity)))
    end
    arguments[position] = plausible
  end
end

function write(object, name, i) return (note(pcall(function() object[name] = hostile[i] end))) end
function read(object, name) note(pcall(function() return tostring(object[name]) end)) end
function class_table(class)
  local found = _G
  for part in class:gmatch("[^.]+") do found = found and rawget(found, part) end
  return found
end
-- A class without a table is reached through its object.
function entry(class, name, object)
  local found = class_table(class) or object
  return found and found[name]
end
function read_static(class, name) read(class_table(class), name) end
function write_static(class, name, i) write(class_table(class), name, i) end
function callback() end
receiver = {}
)lua";

/// Some of a class's overloads and fields.
using Members = std::set<const void*>;

/// Sweeps one class, on a host of its own: every scripted member, or only the `chosen`, noting
/// then what each call gives.
class Sweep : public TestApp {
 public:
  explicit Sweep(const Type& type, Members chosen = {}) : type_(type), chosen_(std::move(chosen)) {
    launch.screen_width = launch.screen_height = 32;
    // Texts end up as relative paths.
    std::filesystem::current_path(root.path());
    Lua("doomed = Engine.SceneObject() doomed_transform = doomed.transform "
        "Engine.Object.Destroy(doomed) lively = Engine.SceneObject('Lively')");
    RunFrames();
    Lua(kSweepScript);
    game_ = GameMgr::instance;
    // To the file helpers the empty text is the start of an absolute path.
    values_ = FromValue<int>(Call("hostile_count", type.name != "Tessark.Util").at(0));
    if (!chosen_.empty()) Lua("outcomes = {}");
  }

  ~Sweep() { std::filesystem::current_path(std::filesystem::temp_directory_path()); }

  /// What the calls gave, each member's after its name.
  std::vector<std::string> Outcomes() {
    const std::string all = Lua("return table.concat(outcomes, '\\30')");
    std::vector<std::string> outcomes;
    for (const std::string_view outcome : Split(all, '\x1e')) outcomes.emplace_back(outcome);
    return outcomes;
  }

  void Run() {
    self_ = Sample(type_);
    SweepMethod(type_.constructors);
    for (const Method& method : type_.methods) SweepMethod(method);
    for (const Field& field : type_.fields) SweepField(field);
    // Again, now that the fields hold what was thrown at them.
    for (const Method& method : type_.methods) SweepMethod(method);
  }

 private:
  template <class... Args>
  Values Call(const char* function, const Args&... arguments) {
    return FromValue<Shared<LuaFunction>>(GetGlobal(function))->CallWith(arguments...);
  }

  /// A frame in which the scripts keep their state, whatever has been asked of the boot component.
  void Settle() {
    game_->GotoState(0);
    RunFrames();
    TakeLog();
    TakeErrors();
  }

  Value Self() {
    if (self_.IsNone()) self_ = Sample(type_);
    return self_;
  }

  void SweepMethod(const Method& method) {
    if (!(method.access & kScripted)) return;
    for (const Overload& overload : method.overloads) {
      if (!Chosen(&overload)) continue;
      Call("mark", method.name);
      Values arguments{Call("entry", type_.name, method.name, Self()).at(0), ToValue(values_),
                       Value()};
      if (!overload.is_static) arguments.push_back(Self());
      for (const ValueType* type : overload.parameters) arguments.push_back(Sample(*type));
      arguments[2] = ToValue(arguments.size() - 3);
      FromValue<Shared<LuaFunction>>(GetGlobal("sweep_call"))->Call(arguments);
      Settle();
    }
  }

  void SweepField(const Field& field) {
    if (!(field.access & kScripted)) return;
    if (!Chosen(&field)) return;
    Call("mark", field.name);
    if (field.is_static) return SweepStaticField(field);
    Call("read", Self(), field.name);
    for (int i = 1; field.set && i <= values_; ++i) {
      const Values written = Call("write", Self(), field.name, i);
      if (written.empty() || !FromValue<bool>(written[0])) continue;
      Settle();
      Call("read", Self(), field.name);
    }
  }

  void SweepStaticField(const Field& field) {
    Call("read_static", type_.name, field.name);
    if (!field.set) return;
    const Value before = field.get(nullptr, nullptr);
    for (int i = 1; i <= values_; ++i) {
      Call("write_static", type_.name, field.name, i);
      Settle();
    }
    field.set(nullptr, &before);
  }

  Value Sample(const ValueType& type) {
    switch (type.form) {
      case ValueType::kPlain:
        return Sample(type.kind);
      case ValueType::kEnum:
        return type.type().enumMap.front().second;
      case ValueType::kObject:
        return Sample(type.type());
      case ValueType::kSequence:
        return ToValue(Array<Value>{Sample(*type.element), Sample(*type.element)});
      case ValueType::kDictionary:
        return ToValue(Dictionary<std::string, std::string>{{"a", "a"}});
      default:
        return ToValue("a");
    }
  }

  static Value Sample(ValueKind kind) {
    const Value samples[] = {Value(true),
                             ToValue(1),
                             Value(0.5),
                             Value(Vector2(1)),
                             Value(kOne),
                             Value(Vector4(1)),
                             Value(Quaternion()),
                             Value(kWhite),
                             Value(Ray{kUp, -kUp}),
                             Value(Bounds{{}, kOne}),
                             ToValue("a")};
    return *std::ranges::find(samples, kind, &Value::kind);
  }

  /// An object of the class or of one derived from it; none when there is no way to make one.
  Value Sample(const Type& wanted) {
    if (&wanted == &TypeOf<LuaFunction>()) return GetGlobal("callback");
    if (&wanted == &TypeOf<LuaTable>()) return GetGlobal("receiver");
    if (&wanted == &TypeOf<LuaStringBuffer>()) return ToValue("a");
    if (&wanted == &TypeOf<Type>()) return Value(TypeOf<Transform>());
    if (&wanted == &TypeOf<GameMgr>()) return ToValue(game_);
    if (&wanted == &TypeOf<Transform>()) return Value(SceneObject::New("a")->transform());
    Value sample = Create(wanted);
    for (size_t i = 0; sample.IsNone() && i < Types::All().size(); ++i) {
      const Type& type = *Types::All()[i];
      if (type.IsA(wanted) && &type != &TypeOf<GameMgr>()) sample = Create(type);
    }
    return sample;
  }

  Value Create(const Type& type) {
    Value made;
    if (depth_ > 2) return made;
    const ScopedValue deeper(depth_, depth_ + 1);
    Guard([&] {
      if (type.IsA(TypeOf<Component>())) {
        made = ToValue(SceneObject::New("a")->AddComponent(type));
      } else if (!type.constructors.overloads.empty()) {
        const Overload& constructor = type.constructors.overloads.front();
        Values arguments;
        for (const ValueType* each : constructor.parameters) arguments.push_back(Sample(*each));
        made = constructor.call(nullptr, arguments.data());
      } else if (type.create) {
        made = Value(type.CreateShared());
      }
    });
    return made;
  }

  bool Chosen(const void* member) const { return chosen_.empty() || chosen_.contains(member); }

  const Type& type_;
  const Members chosen_;
  Ref<GameMgr> game_;
  Value self_;
  int values_ = 0;
  int depth_ = 0;
};

/// The classes with a table, or with members without one, in one shard of the sweep.
/// TESSARK_SWEEP keeps to the classes whose names contain it.
std::vector<const Type*> SweptTypes(int shard) {
  LuaBinder::RegisterClasses();
  const char* only = std::getenv("TESSARK_SWEEP");
  std::vector<const Type*> types;
  for (size_t i = shard; i < Types::All().size(); i += kShards) {
    const Type& type = *Types::All()[i];
    if (type.table == Type::Table::kNone || type.table == Type::Table::kEnum) continue;
    if (!only || type.name.find(only) != std::string::npos) types.push_back(&type);
  }
  return types;
}

class SweepTest : public testing::TestWithParam<int> {};

TEST_P(SweepTest, HostileValuesGiveErrorsAtWorst) {
  for (const Type* swept : SweptTypes(GetParam())) {
    const Type& type = *swept;
    Sweep sweep(type);
    sweep.Run();
    EXPECT_EQ(sweep.Lua("return 'alive'"), "alive") << type.name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, SweepTest, testing::Range(0, kShards));

/// Sends every member the general way while it lives.
class WithoutFastLanes {
 public:
  WithoutFastLanes() {
    for (const Type* type : Types::All()) {
      auto& declaration = const_cast<Type&>(*type);
      for (Method& method : declaration.methods) {
        for (Overload& overload : method.overloads) Keep(overload.call_by_words);
      }
      for (Field& field : declaration.fields) {
        Keep(field.get_word);
        Keep(field.set_word);
      }
    }
  }
  WithoutFastLanes(const WithoutFastLanes&) = delete;
  WithoutFastLanes& operator=(const WithoutFastLanes&) = delete;
  ~WithoutFastLanes() {
    for (const auto& [slot, thunk] : kept_) *slot = thunk;
  }

 private:
  void Keep(WordThunk& slot) {
    if (slot) kept_.emplace_back(&slot, std::exchange(slot, nullptr));
  }

  std::vector<std::pair<WordThunk*, WordThunk>> kept_;
};

/// The overloads and fields that the entries can run without building values.
Members WithFastLane(const Type& type) {
  Members found;
  for (const Method& method : type.methods) {
    for (const Overload& overload : method.overloads) {
      if (overload.call_by_words) found.insert(&overload);
    }
  }
  for (const Field& field : type.fields) {
    if (field.get_word || field.set_word) found.insert(&field);
  }
  return found;
}

class FastLaneTest : public testing::TestWithParam<int> {};

// The fast lane reads and pushes by the rules of the general way, which words its errors: each
// call gives the same results and errors both ways. A call that gives something else when it is
// made again the same way, such as an object's text that names a new key, says nothing either way.
TEST_P(FastLaneTest, EveryMemberAnswersAsItDoesTheGeneralWay) {
  for (const Type* swept : SweptTypes(GetParam())) {
    const Type& type = *swept;
    const Members chosen = WithFastLane(type);
    if (chosen.empty()) continue;
    const auto outcomes = [&](bool fast) {
      std::optional<WithoutFastLanes> general;
      if (!fast) general.emplace();
      Sweep sweep(type, chosen);
      sweep.Run();
      return sweep.Outcomes();
    };
    // The general way between the two, so that a clock that has not moved across them has not
    // moved during it either.
    const std::vector<std::string> fast = outcomes(true);
    const std::vector<std::string> general = outcomes(false);
    const std::vector<std::string> again = outcomes(true);
    ASSERT_EQ(general.size(), fast.size()) << type.name;
    std::string member;
    for (size_t call = 0; call < fast.size(); ++call) {
      if (fast[call].starts_with("member ")) member = fast[call];
      if (fast[call] != again[call]) continue;
      EXPECT_EQ(general[call], fast[call]) << type.name << ", " << member;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, FastLaneTest, testing::Range(0, kShards));

}  // namespace
}  // namespace Tessark
