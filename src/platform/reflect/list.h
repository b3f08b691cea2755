#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/reflect/class.h"

namespace Engine {

/// A list or an array of any element type. Indexes count from 0 and are checked.
class Sequence : public HostObject {
 public:
  virtual const ValueType& element_type() const = 0;
  /// How many items it holds.
  virtual int Count() const = 0;
  /// The item at `index`; an error when the index is outside the items.
  virtual Value Get(int index) const = 0;
  /// Replaces the item at `index`; an error when the index is outside the items or the item is
  /// not of the element type.
  virtual void Set(int index, const Value& item) = 0;
  /// Puts `item` before the one at `index`, or at the end when `index` is the count; an error
  /// beyond that.
  virtual void Insert(int index, const Value& item) = 0;
  /// Takes out the item at `index`, moving the later ones down; an error when there is none.
  virtual void RemoveAt(int index) = 0;
  /// Takes out every item.
  virtual void Clear() = 0;

  /// The first index of an item equal to `item`, or -1.
  virtual int IndexOf(const Value& item) const = 0;

  /// Throws unless `value` is a sequence.
  static const Sequence& Of(const Value& value);

 protected:
  int FindEqual(const Value& item) const;
};

/// A sequence that scripts can grow and shrink.
class AnyList : public Sequence {
 public:
  static void Declare(Class<AnyList>& c);
};

/// A sequence that scripts index with brackets, and cannot resize.
class AnyArray : public Sequence {
 public:
  static void Declare(Class<AnyArray>& c);
};

/// An array that scripts can only read, and whose items are made as they are read.
class ArrayView : public AnyArray {
 public:
  const ValueType& element_type() const override { return Convert<Value>::kType; }
  void Set(int, const Value&) override { ThrowReadOnly(); }
  void Insert(int, const Value&) override { ThrowReadOnly(); }
  void RemoveAt(int) override { ThrowReadOnly(); }
  void Clear() override { ThrowReadOnly(); }
  int IndexOf(const Value& item) const override { return FindEqual(item); }

 private:
  [[noreturn]] static void ThrowReadOnly() { throw Error("this array cannot be changed"); }
};

/// The class table of one container type, where it has its own; see `RegisterContainer`.
template <class Storage>
inline const Type* container_type = nullptr;

template <class Storage>
Shared<Storage> MakeContainer() {
  Shared<Storage> storage = Make<Storage>();
  if (container_type<Storage>) storage->SetType(*container_type<Storage>);
  return storage;
}

/// Gives a `List` or `Dictionary` type a class table of its own, from which scripts can make one.
template <class Container>
void RegisterContainer(std::string name) {
  using Storage = typename Container::Storage;
  if (container_type<Storage>) return;
  Type& type = Type::New(container_type<Storage>);
  type.name = std::move(name);
  type.native_name = typeid(Container).name();
  type.base = &TypeOf<Storage>();
  Class<Storage>(type).Constructor([] { return Container(); });
  Types::Add(type);
}

template <class T, class Kind>
class SequenceOf : public Kind {
 public:
  std::vector<T> items;

  ~SequenceOf() override {
    if constexpr (std::is_same_v<T, Value>) {
      for (Value& item : items) ReleaseChain(std::move(item));
    }
  }

  const ValueType& element_type() const override { return Convert<T>::kType; }
  int Count() const override { return static_cast<int>(items.size()); }
  Value Get(int index) const override { return ToValue(items[CheckIndex(index, items.size())]); }
  void Set(int index, const Value& item) override {
    items[CheckIndex(index, items.size())] = FromValue<T>(item);
  }
  void Insert(int index, const Value& item) override {
    items.insert(items.begin() + CheckIndex(index, items.size() + 1), FromValue<T>(item));
  }
  void RemoveAt(int index) override {
    items.erase(items.begin() + CheckIndex(index, items.size()));
  }
  void Clear() override { items.clear(); }
  int IndexOf(const Value& item) const override {
    // Through `T` and back, so that a float is compared as the list holds it.
    return this->FindEqual(ToValue(T(FromValue<T>(item))));
  }
};

/// A sequence that the host and the scripts share: a copy is the same sequence, and keeps it
/// alive. It is never null. A range-for gives copies of the items and survives any change that a
/// callback makes; `items()` is the vector itself, for code that calls nothing back.
template <class T, class Kind>
class SharedSequence {
 public:
  using Storage = SequenceOf<T, Kind>;

  class Iterator {
   public:
    explicit Iterator(Shared<Storage> storage) : storage_(std::move(storage)) {}
    T operator*() const { return storage_->items[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index_ >= storage_->items.size(); }

   private:
    Shared<Storage> storage_;
    size_t index_ = 0;
  };

  SharedSequence() = default;
  SharedSequence(std::vector<T> items) { storage_->items = std::move(items); }
  SharedSequence(std::initializer_list<T> items) { storage_->items = items; }
  explicit SharedSequence(Shared<Storage> storage) : storage_(std::move(storage)) {}

  // No moves: they would leave a null behind.
  SharedSequence(const SharedSequence&) = default;
  SharedSequence& operator=(const SharedSequence&) = default;

  std::vector<T>& items() { return storage_->items; }
  const std::vector<T>& items() const { return storage_->items; }
  const Shared<Storage>& storage() const { return storage_; }

  int size() const { return static_cast<int>(items().size()); }
  bool empty() const { return items().empty(); }
  decltype(auto) operator[](int index) { return items()[CheckIndex(index, items().size())]; }
  decltype(auto) operator[](int index) const { return items()[CheckIndex(index, items().size())]; }
  Iterator begin() const { return Iterator(storage_); }
  std::default_sentinel_t end() const { return {}; }

  void Add(T item) { items().push_back(std::move(item)); }
  void RemoveAt(int index) { storage_->RemoveAt(index); }
  void Clear() { items().clear(); }

  /// Removes the first item equal to `item`.
  bool Remove(const T& item) {
    const auto found = std::ranges::find(items(), item);
    if (found == items().end()) return false;
    items().erase(found);
    return true;
  }

 private:
  Shared<Storage> storage_ = MakeContainer<Storage>();
};

template <class T>
using List = SharedSequence<T, AnyList>;

template <class T>
using Array = SharedSequence<T, AnyArray>;

using Bytes = Array<uint8_t>;

Bytes ToBytes(std::string_view text);

/// The bytes in place.
std::string_view ToText(const Bytes& bytes);

/// As a last parameter, all the remaining arguments.
template <class T>
struct Rest : std::vector<T> {};

/// A vector is copied each way, and reaches the scripts as an array.
template <class T>
struct Convert<std::vector<T>> {
  static constexpr ValueType kType{ValueType::kSequence, ValueKind::kObject, false,
                                   &TypeOf<AnyArray>, &Convert<T>::kType};
  static Value To(std::vector<T> items) { return ToValue(Array<T>(std::move(items)).storage()); }
  static std::vector<T> From(const Value& value) {
    const Sequence& sequence = Sequence::Of(value);
    std::vector<T> items;
    items.reserve(sequence.Count());
    for (int i = 0; i < sequence.Count(); ++i) items.push_back(FromValue<T>(sequence.Get(i)));
    return items;
  }
};

template <class T, class Kind>
struct Convert<SharedSequence<T, Kind>> : Convert<std::vector<T>> {
  /// Says whether scripts get a list or an array.
  static constexpr ValueType kType{ValueType::kSequence, ValueKind::kObject, false, &TypeOf<Kind>,
                                   &Convert<T>::kType};
  static Value To(const SharedSequence<T, Kind>& sequence) { return ToValue(sequence.storage()); }
  static SharedSequence<T, Kind> From(const Value& value) {
    if (auto same = As<SequenceOf<T, Kind>>(value.shared())) return SharedSequence<T, Kind>(same);
    return FromValue<std::vector<T>>(value);
  }
};

template <class T>
struct Convert<Rest<T>> {
  static constexpr ValueType kType{ValueType::kSeveral, ValueKind::kObject, false, nullptr,
                                   &Convert<T>::kType};
  static Rest<T> From(const Value& value) { return {FromValue<std::vector<T>>(value)}; }
};

/// A tuple reaches the scripts as several results.
template <class... T>
struct Convert<std::tuple<T...>> {
  static constexpr ValueType kType{ValueType::kSeveral};
  static Value To(const std::tuple<T...>& results) {
    return std::apply([](const T&... each) { return ToValue(Array<Value>{ToValue(each)...}); },
                      results);
  }
};

}  // namespace Engine
