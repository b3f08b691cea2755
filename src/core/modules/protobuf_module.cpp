/*
 * Turns Lua tables into Protocol Buffers bytes and back, for message types that are known only at
 * run time from descriptor sets. An opened module has its own Schema, which its functions reach
 * through their upvalue, so types must be loaded through the module that will use them. Encode
 * makes an empty dynamic message, lets Encoder fill it from the table and serializes it; Decode
 * parses the bytes into such a message and lets Decoder push it. Both walk the fields of the type
 * by reflection and start a new Encoder or Decoder for a nested message.
 */
#include "core/modules/protobuf_module.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <charconv>

#include "core/modules/module_object.h"
#include "platform/base/encoding.h"
#include "platform/base/files.h"

namespace Tessark {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// As deep as the library parses; it also stops a table that holds itself.
constexpr int kMaxDepth = 100;
// A level holds only a few values at once, such as a table, a list, an index and an element.
// Encoder and Decoder reserve these slots at each level, because the 20 that Lua guarantees would
// run out in deep nesting.
constexpr int kSlotsPerLevel = 8;

// False for malformed bytes and also when required fields are missing. The silencer keeps the
// library from logging what the caller reports itself.
bool Parse(std::string_view bytes, pb::Message& message) {
  const pb::LogSilencer silence;
  return message.ParseFromArray(bytes.data(), ToInt(static_cast<double>(bytes.size())));
}

/// The message types that one module has loaded.
class Schema : public HostObject, private pb::DescriptorPool::ErrorCollector {
 public:
  void Load(std::string_view descriptor_set) {
    pb::FileDescriptorSet set;
    if (!Parse(descriptor_set, set)) throw Error("the bytes are not a descriptor set");
    // A file must come after those that it imports, or the pool refuses it. A failure ends the
    // load, but the files before it stay loaded; loading an identical file again does no harm.
    for (const pb::FileDescriptorProto& file : set.file()) {
      if (!pool_.BuildFileCollectingErrors(file, this)) throw Error("{}", last_error_);
    }
  }

  std::unique_ptr<pb::Message> New(std::string_view name) {
    // Descriptors write full names with a leading dot, so ".game.Login" finds "game.Login" too.
    if (name.starts_with('.')) name.remove_prefix(1);
    const pb::Descriptor* type = pool_.FindMessageTypeByName(std::string(name));
    if (!type) throw Error("no message type is named {}", name);
    // The new message relies on type data that the factory owns, so it must be destroyed before
    // this Schema.
    return std::unique_ptr<pb::Message>(factory_.GetPrototype(type)->New());
  }

 private:
  void AddError(const std::string& file, const std::string& element, const pb::Message*,
                ErrorLocation, const std::string& message) override {
    // The pool may report several errors for one file; the last one is what Load throws.
    last_error_ = fmt::format("{}: {}: {}", file, element, message);
  }

  pb::DescriptorPool pool_;
  // Declared after the pool and so destroyed before it, since its types point to the pool's
  // descriptors.
  pb::DynamicMessageFactory factory_;
  std::string last_error_;
};

/// Fills one message from the table on top of the stack. It reads raw, so no script runs.
class Encoder {
 public:
  Encoder(lua_State* L, pb::Message& message, int depth)
      : L(L), message_(message), access_(*message.GetReflection()), depth_(depth) {
    // The outermost message has depth 0, so 100 still passes and 101 throws. A map entry counts as
    // a level, and a message inside it as another.
    if (depth > kMaxDepth) throw Error("the message is nested too deeply");
    luaL_checkstack(L, kSlotsPerLevel, "message");
  }

  // Goes by the fields of the type and not by the keys of the table, so a key that names no field
  // is ignored. If the table sets two members of one oneof, the one declared later stays. The
  // stack ends as it began.
  void ReadTable() {
    const pb::Descriptor& type = *message_.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
      const Field& field = *type.field(i);
      lua_pushstring(L, field.name().c_str());
      lua_rawget(L, -2);
      if (!lua_isnil(L, -1)) field.is_repeated() ? ReadSeveral(field) : Read(field);
      lua_pop(L, 1);
    }
  }

 private:
  // Reports the type of the value on top, so it must be called before that value is popped.
  [[noreturn]] void Refuse(const Field& field, const char* expected) const {
    throw Error("{}: {} expected, got {}", field.full_name(), expected, luaL_typename(L, -1));
  }

  void Expect(const Field& field, int lua_kind) const {
    if (lua_type(L, -1) != lua_kind) Refuse(field, lua_typename(L, lua_kind));
  }

  void ReadSeveral(const Field& field) {
    Expect(field, LUA_TTABLE);
    if (!field.is_map()) {
      // Ends at the first nil: {5, 6, nil, 7} gives two elements. The loop pops each element, and
      // the line below pops the nil.
      for (int i = 1; lua_rawgeti(L, -1, i), !lua_isnil(L, -1); ++i, lua_pop(L, 1)) Read(field);
      return lua_pop(L, 1);
    }
    for (lua_pushnil(L); lua_next(L, -2) != 0;) {
      // A map is a repeated field of entry messages with a key and a value. The value is on top
      // and is read first; once it is popped the key is on top, and it must stay there for
      // lua_next to go on.
      Encoder entry(L, *access_.AddMessage(&message_, &field), depth_ + 1);
      entry.Read(*field.message_type()->map_value());
      lua_pop(L, 1);
      entry.Read(*field.message_type()->map_key());
    }
  }

  /// A whole number, or its digits in a text, which is how the largest ones stay exact.
  template <class T>
  T Integer(const Field& field) const {
    if (lua_type(L, -1) == LUA_TSTRING) {
      const std::string_view digits = CheckBytes(L, -1);
      T value = 0;
      // The text must be a number to its end and fit the type, so "12a" is refused, and so is "-1"
      // for an unsigned field.
      const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), value);
      if (failure != std::errc() || end != digits.end()) Refuse(field, "whole number");
      return value;
    }
    const double number = Number(field);
    // This refuses NaN as well, as it is unequal to itself.
    if (number != std::trunc(number)) Refuse(field, "whole number");
    return ToInt<T>(number);
  }

  double Number(const Field& field) const {
    Expect(field, LUA_TNUMBER);
    return lua_tonumber(L, -1);
  }

  std::string Text(const Field& field) const {
    // Must come before CheckBytes, which would turn a number into text in place; lua_next could
    // not go on from a map key changed like that.
    Expect(field, LUA_TSTRING);
    std::string text(CheckBytes(L, -1));
    // A text that decoding would change is not valid UTF-8. Fields of type bytes share this path
    // and take anything.
    if (field.type() == Field::TYPE_STRING && DecodeText(text, TextEncoding::kUtf8) != text) {
      Refuse(field, "UTF-8");
    }
    return text;
  }

  int Enumeration(const Field& field) const {
    // A number is stored even if the enum does not declare it, while a text is always taken as a
    // name, so "3" does not mean 3.
    if (lua_type(L, -1) != LUA_TSTRING) return Integer<int>(field);
    const auto* value = field.enum_type()->FindValueByName(Text(field));
    if (!value) throw Error("{}: no value is named {}", field.full_name(), Text(field));
    return value->number();
  }

  // Stores the value on top of the stack and leaves it there for the caller to pop. For a repeated
  // field it appends one element, so ReadSeveral calls it once for each.
  void Read(const Field& field) {
    using R = pb::Reflection;
    const auto store = [&](auto set, auto add, auto value) {
      (access_.*(field.is_repeated() ? add : set))(&message_, &field, std::move(value));
    };
    switch (field.cpp_type()) {
      case Field::CPPTYPE_INT32:
        return store(&R::SetInt32, &R::AddInt32, Integer<int32_t>(field));
      case Field::CPPTYPE_INT64:
        return store(&R::SetInt64, &R::AddInt64, Integer<int64_t>(field));
      case Field::CPPTYPE_UINT32:
        return store(&R::SetUInt32, &R::AddUInt32, Integer<uint32_t>(field));
      case Field::CPPTYPE_UINT64:
        return store(&R::SetUInt64, &R::AddUInt64, Integer<uint64_t>(field));
      case Field::CPPTYPE_DOUBLE:
        return store(&R::SetDouble, &R::AddDouble, Number(field));
      case Field::CPPTYPE_FLOAT:
        return store(&R::SetFloat, &R::AddFloat, static_cast<float>(Number(field)));
      case Field::CPPTYPE_BOOL:
        Expect(field, LUA_TBOOLEAN);
        return store(&R::SetBool, &R::AddBool, lua_toboolean(L, -1) != 0);
      case Field::CPPTYPE_ENUM:
        return store(&R::SetEnumValue, &R::AddEnumValue, Enumeration(field));
      case Field::CPPTYPE_STRING:
        return store(&R::SetString, &R::AddString, Text(field));
      case Field::CPPTYPE_MESSAGE:
        Expect(field, LUA_TTABLE);
        // Either call creates the inner message, so an empty table still makes the field present.
        pb::Message* inner = field.is_repeated() ? access_.AddMessage(&message_, &field)
                                                 : access_.MutableMessage(&message_, &field);
        return Encoder(L, *inner, depth_ + 1).ReadTable();
    }
  }

  lua_State* L;
  pb::Message& message_;
  const pb::Reflection& access_;
  int depth_;
};

/// Pushes one message as a table.
class Decoder {
 public:
  Decoder(lua_State* L, const pb::Message& message)
      : L(L), message_(message), access_(*message.GetReflection()) {
    // Depth needs no check as in Encoder, because the parser that filled the message has a limit
    // of its own.
    luaL_checkstack(L, kSlotsPerLevel, "message");
  }

  void PushTable() const {
    const pb::Descriptor& type = *message_.GetDescriptor();
    lua_createtable(L, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
      const Field& field = *type.field(i);
      // Lists, maps and plain proto3 scalars have no presence and are always pushed, if only as an
      // empty table or a zero. Another field that is not set is left out, unless its type declares
      // a default, which is then pushed.
      const bool is_absent = field.has_presence() && !access_.HasField(message_, &field);
      if (is_absent && !field.has_default_value()) continue;
      field.is_repeated() ? PushSeveral(field) : Push(field);
      lua_setfield(L, -2, field.name().c_str());
    }
  }

 private:
  void PushSeveral(const Field& field) const {
    lua_newtable(L);
    for (int i = 0, count = access_.FieldSize(message_, &field); i < count; ++i) {
      if (field.is_map()) {
        const Decoder entry(L, access_.GetRepeatedMessage(message_, &field, i));
        entry.Push(*field.message_type()->map_key());
        entry.Push(*field.message_type()->map_value());
      } else {
        // Lua lists start at 1, so element 0 goes to index 1.
        lua_pushinteger(L, i + 1);
        Push(field, i);
      }
      lua_rawset(L, -3);
    }
  }

  void PushText(std::string_view text) const { lua_pushlstring(L, text.data(), text.size()); }

  template <class T>
  void PushInteger(T value) const {
    // Up to 2^53 a double holds each whole number. 9007199254740992 is pushed as a number and
    // 9007199254740993 as text, and Encoder reads both forms, so scripts must expect either.
    constexpr int64_t kLargestExact = int64_t{1} << 53;
    // A plain comparison would turn the negative bound into a huge unsigned number, and small
    // uint64_t values would come out as text.
    if (std::cmp_greater(value, kLargestExact) || std::cmp_less(value, -kLargestExact)) {
      return PushText(std::to_string(value));
    }
    lua_pushnumber(L, static_cast<double>(value));
  }

  void PushEnumeration(const Field& field, int number) const {
    const auto* value = field.enum_type()->FindValueByNumber(number);
    // A number that the enum does not declare stays a number, which Encoder accepts in turn.
    value ? PushText(value->name()) : PushInteger(number);
  }

  // The index counts only for a repeated field; map keys and values are single fields of their
  // entry.
  void Push(const Field& field, int index = 0) const {
    using R = pb::Reflection;
    const auto load = [&](auto get, auto get_repeated) {
      return field.is_repeated() ? (access_.*get_repeated)(message_, &field, index)
                                 : (access_.*get)(message_, &field);
    };
    switch (field.cpp_type()) {
      case Field::CPPTYPE_INT32:
        return PushInteger(load(&R::GetInt32, &R::GetRepeatedInt32));
      case Field::CPPTYPE_INT64:
        return PushInteger(load(&R::GetInt64, &R::GetRepeatedInt64));
      case Field::CPPTYPE_UINT32:
        return PushInteger(load(&R::GetUInt32, &R::GetRepeatedUInt32));
      case Field::CPPTYPE_UINT64:
        return PushInteger(load(&R::GetUInt64, &R::GetRepeatedUInt64));
      case Field::CPPTYPE_DOUBLE:
        return lua_pushnumber(L, load(&R::GetDouble, &R::GetRepeatedDouble));
      case Field::CPPTYPE_FLOAT:
        // Widened to double, so a float of 0.1 reaches scripts as about 0.10000000149.
        return lua_pushnumber(L, load(&R::GetFloat, &R::GetRepeatedFloat));
      case Field::CPPTYPE_BOOL:
        return lua_pushboolean(L, load(&R::GetBool, &R::GetRepeatedBool));
      case Field::CPPTYPE_ENUM:
        return PushEnumeration(field, load(&R::GetEnumValue, &R::GetRepeatedEnumValue));
      case Field::CPPTYPE_STRING:
        return PushText(load(&R::GetString, &R::GetRepeatedString));
      case Field::CPPTYPE_MESSAGE:
        return Decoder(L, field.is_repeated() ? access_.GetRepeatedMessage(message_, &field, index)
                                              : access_.GetMessage(message_, &field))
            .PushTable();
    }
  }

  lua_State* L;
  const pb::Message& message_;
  const pb::Reflection& access_;
};

Shared<Schema> SchemaOf(lua_State* L) {
  return As<Schema>(GetLuaObject(L, lua_upvalueindex(1)).shared());
}

int Load(lua_State* L) {
  const std::string_view bytes = CheckBytes(L, 1);
  SchemaOf(L)->Load(bytes);
  lua_pushboolean(L, true);
  return 1;
}

int LoadFile(lua_State* L) {
  const std::string bytes = Files::Read(std::string(CheckBytes(L, 1)));
  SchemaOf(L)->Load(bytes);
  lua_pushboolean(L, true);
  return 1;
}

int Encode(lua_State* L) {
  // Declared before the message and so released after it, as the message needs the Schema's
  // factory.
  const Shared<Schema> schema = SchemaOf(L);
  const auto message = schema->New(CheckBytes(L, 1));
  luaL_checktype(L, 2, LUA_TTABLE);
  // Encoder reads from the top of the stack, so further arguments must go.
  lua_settop(L, 2);
  Encoder(L, *message, 0).ReadTable();
  // Serializing expects a complete message, so missing required fields are reported by name first.
  if (!message->IsInitialized()) {
    throw Error("required fields are missing: {}", message->InitializationErrorString());
  }
  const std::string bytes = message->SerializeAsString();
  lua_pushlstring(L, bytes.data(), bytes.size());
  return 1;
}

int Decode(lua_State* L) {
  const Shared<Schema> schema = SchemaOf(L);
  const auto message = schema->New(CheckBytes(L, 1));
  if (!Parse(CheckBytes(L, 2), *message)) throw Error("malformed {}", message->GetTypeName());
  Decoder(L, *message).PushTable();
  return 1;
}

// The functions share the userdata as their one upvalue and the module table does not hold it, so
// the Schema lives as long as one of them does.
int PushModule(lua_State* L, const luaL_Reg* functions) {
  lua_newtable(L);
  NewModuleMetatable(L);
  WrapModuleObject(L, Make<Schema>());
  luaL_setfuncs(L, functions, 1);
  return 1;
}

}  // namespace

int OpenPb(lua_State* L) {
  constexpr luaL_Reg kFunctions[] = {{"load", Boundary<Load>},
                                     {"loadfile", Boundary<LoadFile>},
                                     {"encode", Boundary<Encode>},
                                     {"decode", Boundary<Decode>},
                                     {}};
  return PushModule(L, kFunctions);
}

// `register` does what `load` does in OpenPb, but for this module's own Schema: types loaded in
// one are unknown to the other.
int OpenProtobufC(lua_State* L) {
  constexpr luaL_Reg kFunctions[] = {
      {"register", Boundary<Load>}, {"encode", Boundary<Encode>}, {"decode", Boundary<Decode>}, {}};
  return PushModule(L, kFunctions);
}

}  // namespace Tessark
