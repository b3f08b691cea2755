#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/base/error.h"
#include "platform/reflect/convert.h"

namespace Engine {
namespace Detail {

template <class Result, class... Args>
struct Signature {};

template <class R, class... A>
Signature<R, A...> SignatureOf(R (*)(A...));
template <class R, class C, class... A>
Signature<R, A...> SignatureOf(R (C::*)(A...));
template <class R, class C, class... A>
Signature<R, A...> SignatureOf(R (C::*)(A...) const);

template <class R, class Self, class... A>
Signature<R, A...> WithoutSelf(Signature<R, Self, A...>);
template <class R, class Self, class... A>
Self SelfOf(Signature<R, Self, A...>);

/// Makes a function or member pointer a stateless callable, like a lambda without captures.
template <auto kFunction>
struct Constant {
  template <class... A>
  decltype(auto) operator()(A&&... arguments) const {
    return std::invoke(kFunction, std::forward<A>(arguments)...);
  }
};

template <class T>
T& Unwrap(HostObject& self) {
  if constexpr (std::derived_from<T, HostObject>) {
    return static_cast<T&>(self);
  } else {
    return static_cast<Boxed<T>&>(self).value;
  }
}

/// The thunks of a callable; `Self` is void for a static member, and a pointer for one that takes
/// its object as one.
template <class Self, class Callable, class Sig, class Indexes>
struct Caller;

template <class Self, class Callable, class R, class... A, size_t... kIndex>
struct Caller<Self, Callable, Signature<R, A...>, std::index_sequence<kIndex...>> {
  static constexpr bool kByWords = WordResult<R> && (WordParameter<A> && ...);

  template <class... Converted>
  static decltype(auto) Invoke([[maybe_unused]] HostObject* self, Converted&&... arguments) {
    if constexpr (std::is_void_v<Self>) {
      return Callable()(std::forward<Converted>(arguments)...);
    } else if constexpr (std::is_pointer_v<Self>) {
      using Object = std::remove_cv_t<std::remove_pointer_t<Self>>;
      return Callable()(self ? &Unwrap<Object>(*self) : nullptr,
                        std::forward<Converted>(arguments)...);
    } else {
      return Callable()(Unwrap<Self>(*self), std::forward<Converted>(arguments)...);
    }
  }

  static Value Call(HostObject* self, [[maybe_unused]] const Value* arguments) {
    if constexpr (std::is_void_v<R>) {
      Invoke(self, FromValue<A>(arguments[kIndex])...);
      return {};
    } else {
      return ToValue(Invoke(self, FromValue<A>(arguments[kIndex])...));
    }
  }

  static void CallByWords(HostObject* self, [[maybe_unused]] const Word* arguments,
                          [[maybe_unused]] Word* result) {
    if constexpr (std::is_void_v<R>) {
      Invoke(self, ConvertOf<A>::FromWord(arguments[kIndex])...);
    } else {
      *result = ConvertOf<R>::ToWord(Invoke(self, ConvertOf<A>::FromWord(arguments[kIndex])...));
    }
  }
};

template <class... A>
inline constexpr std::array<const ValueType*, sizeof...(A)> kParameters{&ConvertOf<A>::kType...};

template <class Self, class Callable, class R, class... A>
Overload MakeOverload(Signature<R, A...>) {
  static_assert(sizeof...(A) <= Overload::kMaxParameters);
  const ValueType* result = nullptr;
  if constexpr (!std::is_void_v<R>) result = &ConvertOf<R>::kType;
  using Thunks = Caller<Self, Callable, Signature<R, A...>, std::index_sequence_for<A...>>;
  WordThunk by_words = nullptr;
  if constexpr (Thunks::kByWords) by_words = &Thunks::CallByWords;
  return {.parameters = kParameters<A...>,
          .result = result,
          .is_static = std::is_void_v<Self>,
          .call = &Thunks::Call,
          .call_by_words = by_words,
          .answers_when_gone = std::is_pointer_v<Self>};
}

template <class T, auto kFunction>
Overload OverloadOfPointer() {
  using Self = std::conditional_t<std::is_member_pointer_v<decltype(kFunction)>, T, void>;
  return MakeOverload<Self, Constant<kFunction>>(decltype(SignatureOf(kFunction))());
}

template <class Self, class Lambda>
Overload OverloadOfLambda() {
  using Whole = decltype(SignatureOf(&Lambda::operator()));
  if constexpr (std::is_void_v<Self>) {
    return MakeOverload<void, Lambda>(Whole());
  } else if constexpr (std::is_pointer_v<decltype(SelfOf(Whole()))>) {
    return MakeOverload<Self*, Lambda>(decltype(WithoutSelf(Whole()))());
  } else {
    return MakeOverload<Self, Lambda>(decltype(WithoutSelf(Whole()))());
  }
}

template <class T, auto kPointer>
auto& Variable([[maybe_unused]] HostObject* self) {
  if constexpr (std::is_member_pointer_v<decltype(kPointer)>) {
    return Unwrap<T>(*self).*kPointer;
  } else {
    return *kPointer;
  }
}

template <class... A>
struct Picker {
  template <class R>
  constexpr auto operator()(R (*function)(A...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*function)(A...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*function)(A...) const) const {
    return function;
  }
};

}  // namespace Detail

/// Picks one of several functions of the same name: `Pick<int, int>(&Grid::Get)`.
template <class... A>
inline constexpr Detail::Picker<A...> Pick;

/// Fills in the declaration of `T`, one call per member, from `static void T::Declare(Class<T>&)`.
/// A member's types are those that `Convert` knows. Lambdas must capture nothing, and those of
/// instance members take the object first: by a pointer, which is null for an object that is
/// gone, to answer for such objects too.
template <class T>
class Class {
 public:
  explicit Class(Type& type) : type_(type) {}

  /// The finished declaration, for a folder above to add the members whose types only it knows.
  static Class Extend() { return Class(const_cast<Type&>(TypeOf<T>())); }

  Class& Name(std::string name) {
    type_.name = std::move(name);
    if constexpr (std::is_default_constructible_v<T> &&
                  (std::derived_from<T, HostObject> || std::is_copy_constructible_v<T>)) {
      using Stored = std::conditional_t<std::derived_from<T, HostObject>, T, Boxed<T>>;
      type_.create = []() -> std::unique_ptr<HostObject> { return std::make_unique<Stored>(); };
    }
    return *this;
  }

  template <class B>
  Class& Base() {
    static_assert(std::derived_from<T, B> && !std::is_same_v<T, B>);
    type_.base = &TypeOf<B>();
    return *this;
  }

  /// Scene files and messages know the class, but scripts get no table for it.
  Class& WithoutClassTable() {
    type_.table = Type::Table::kNone;
    return *this;
  }

  /// Scripts get no table for the class, but the objects of it that they are given have its
  /// scripted members, with those of its bases.
  Class& MembersWithoutClassTable() {
    type_.table = Type::Table::kMembersOnly;
    return *this;
  }

  /// Scripts get a plain table of the static methods.
  Class& StaticTable() {
    type_.table = Type::Table::kStatic;
    return *this;
  }

  /// Scripts get this record as the result of their own `<name>.New(the fields in order)`.
  Class& CrossesAs(std::string name) {
    type_.script_value_name = std::move(name);
    return WithoutClassTable();
  }

  /// Files with these extensions load as this class.
  void LoadsFrom(std::initializer_list<std::string> extensions, Type::FileLoader load) {
    type_.extensions = extensions;
    type_.load = load;
  }

  template <class... A>
  void Constructor() {
    Constructor([](A... arguments) {
      if constexpr (std::derived_from<T, HostObject>) {
        return Make<T>(std::forward<A>(arguments)...);
      } else {
        return T{std::forward<A>(arguments)...};
      }
    });
  }

  template <class Lambda>
  void Constructor(Lambda) {
    type_.constructors.overloads.push_back(Detail::OverloadOfLambda<void, Lambda>());
  }

  /// A data member or a static variable; read-only when it is const.
  template <auto kPointer>
  void Field(std::string name, Access access = kScriptedAndAuthored) {
    using Stored = std::remove_reference_t<decltype(Detail::Variable<T, kPointer>(nullptr))>;
    const Thunk get = [](HostObject* self, const Value*) {
      return ToValue(Detail::Variable<T, kPointer>(self));
    };
    Thunk set = nullptr;
    if constexpr (!std::is_const_v<Stored>) {
      set = [](HostObject* self, const Value* value) {
        // The old value goes last: dropping it can run any code.
        [[maybe_unused]] const Stored old =
            std::exchange(Detail::Variable<T, kPointer>(self), FromValue<Stored>(*value));
        return Value();
      };
    }
    Engine::Field field{std::move(name),
                        nullptr,
                        &ConvertOf<Stored>::kType,
                        access,
                        !std::is_member_pointer_v<decltype(kPointer)>,
                        get,
                        set};
    if constexpr (WordResult<Stored&>) {
      field.get_word = [](HostObject* self, const Word*, Word* result) {
        *result = ConvertOf<Stored>::ToWord(Detail::Variable<T, kPointer>(self));
      };
    }
    if constexpr (!std::is_const_v<Stored> && WordParameter<Stored>) {
      field.set_word = [](HostObject* self, const Word* value, Word*) {
        Detail::Variable<T, kPointer>(self) = ConvertOf<Stored>::FromWord(*value);
      };
    }
    type_.AddField(std::move(field));
  }

  /// A field made of a getter and, unless it is read-only, a setter; static when they are.
  template <auto kGet, auto kSet = nullptr>
  void Property(std::string name, Access access = kScriptedAndAuthored) {
    Overload set{};
    if constexpr (!std::is_null_pointer_v<decltype(kSet)>) {
      set = Detail::OverloadOfPointer<T, kSet>();
    }
    AddProperty(std::move(name), access, Detail::OverloadOfPointer<T, kGet>(), set);
  }

  template <class Get>
  void Property(std::string name, Get) {
    AddProperty(std::move(name), kScripted, Detail::OverloadOfLambda<T, Get>(), {});
  }

  template <class Get, class Set>
  void Property(std::string name, Get, Set, Access access = kScriptedAndAuthored) {
    AddProperty(std::move(name), access, Detail::OverloadOfLambda<T, Get>(),
                Detail::OverloadOfLambda<T, Set>());
  }

  /// A member function or a static one. A name given again adds an overload.
  template <auto kFunction>
  void Method(std::string_view name, Access access = kScripted) {
    type_.AddOverload(name, access, Detail::OverloadOfPointer<T, kFunction>());
  }

  template <class Lambda>
  void Method(std::string_view name, Lambda, Access access = kScripted) {
    type_.AddOverload(name, access, Detail::OverloadOfLambda<T, Lambda>());
  }

  template <class Lambda>
  void Static(std::string_view name, Lambda) {
    type_.AddOverload(name, kScripted, Detail::OverloadOfLambda<void, Lambda>());
  }

 private:
  /// `set` is empty for a read-only property.
  void AddProperty(std::string name, Access access, const Overload& get, const Overload& set) {
    // A value is read by the getter's type, so the setter takes it as a word only when its
    // parameter reads the same.
    const bool same_word =
        set.call_by_words && set.parameters.size() == 1 &&
        set.parameters[0]->form == get.result->form &&
        (set.parameters[0]->kind == ValueKind::kBool) == (get.result->kind == ValueKind::kBool);
    type_.AddField({std::move(name), nullptr, get.result, access, get.is_static, get.call, set.call,
                    get.call_by_words, same_word ? set.call_by_words : nullptr});
  }

  Type& type_;
};

/// Fills in the declaration of `E` from `void Declare(Enum<E>&)`, which stands beside it.
template <class E>
class Enum {
 public:
  explicit Enum(Type& type) : type_(type) { type_.table = Type::Table::kEnum; }

  Enum& Name(std::string name) {
    type_.name = std::move(name);
    return *this;
  }

  void Value(std::string name, E value) {
    type_.enumMap.emplace_back(std::move(name), EnumToValue(type_, static_cast<int64_t>(value)));
  }

 private:
  Type& type_;
};

template <class T>
const Type& BuildType() {
  Type& type = Type::New(built_type<T>);
  type.native_name = typeid(T).name();
  std::conditional_t<std::is_enum_v<T>, Enum<T>, Class<T>> declaration(type);
  if constexpr (requires { T::Declare(declaration); }) {
    T::Declare(declaration);
  } else {
    Declare(declaration);
  }
  return type;
}

}  // namespace Engine
