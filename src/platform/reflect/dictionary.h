#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/reflect/list.h"

namespace Engine {

/// A dictionary of any key and value types, in insertion order.
class AnyDictionary : public HostObject {
 public:
  /// How many keys it holds.
  virtual int Count() const = 0;
  /// Whether `key` is one of its keys.
  virtual bool Contains(const Value& key) const = 0;
  /// None for a missing key.
  virtual Value Get(const Value& key) const = 0;
  /// Gives `key` the value `value`, adding the key when it is new; an error for a nil key.
  virtual void Set(const Value& key, const Value& value) = 0;
  /// Takes out `key` and its value; false when it was not there.
  virtual bool Remove(const Value& key) = 0;
  /// Takes out every key.
  virtual void Clear() = 0;
  /// A new array of the keys, in the order they were added.
  virtual std::vector<Value> Keys() const = 0;
  /// A new array of the values, in the order of their keys.
  virtual std::vector<Value> Values() const = 0;

  /// Like `Set`, but throws when the key is taken.
  void Add(const Value& key, const Value& value);

  static void Declare(Class<AnyDictionary>& c);
};

template <class K, class V>
class DictionaryOf : public AnyDictionary {
 public:
  OrderedMap<K, V> map;

  ~DictionaryOf() override {
    if constexpr (std::is_same_v<V, Value>) {
      map.ForEach([](const K&, Value& value) { ReleaseChain(std::move(value)); });
    }
  }

  int Count() const override { return static_cast<int>(map.size()); }
  bool Contains(const Value& key) const override { return map.Contains(FromValue<K>(key)); }
  Value Get(const Value& key) const override {
    const V* found = map.Find(FromValue<K>(key));
    return found ? ToValue(*found) : Value();
  }
  void Set(const Value& key, const Value& value) override {
    if (key.IsNone()) key.ThrowExpected("key");
    V converted = FromValue<V>(value);
    std::swap(map[FromValue<K>(key)], converted);
  }
  bool Remove(const Value& key) override { return map.Remove(FromValue<K>(key)); }
  void Clear() override { map.Clear(); }
  std::vector<Value> Keys() const override { return Column<0>(); }
  std::vector<Value> Values() const override { return Column<1>(); }

 private:
  template <size_t kColumn>
  std::vector<Value> Column() const {
    std::vector<Value> column;
    for (const auto& entry : map) column.push_back(ToValue(std::get<kColumn>(entry)));
    return column;
  }
};

/// An `OrderedMap` that the host and the scripts share: a copy is the same dictionary, and keeps
/// it alive. It is never null.
template <class K, class V>
class Dictionary {
 public:
  using Storage = DictionaryOf<K, V>;

  Dictionary() = default;
  Dictionary(std::initializer_list<std::pair<K, V>> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }
  explicit Dictionary(Shared<Storage> storage) : storage_(std::move(storage)) {}

  // No moves: they would leave a null behind.
  Dictionary(const Dictionary&) = default;
  Dictionary& operator=(const Dictionary&) = default;

  const Shared<Storage>& storage() const { return storage_; }

  int size() const { return static_cast<int>(storage_->map.size()); }
  bool empty() const { return storage_->map.empty(); }
  auto begin() const { return storage_->map.begin(); }
  auto end() const { return storage_->map.end(); }

  V* Find(const K& key) { return storage_->map.Find(key); }
  const V* Find(const K& key) const { return storage_->map.Find(key); }
  bool Contains(const K& key) const { return storage_->map.Contains(key); }
  V& operator[](const K& key) { return storage_->map[key]; }
  bool Remove(const K& key) { return storage_->map.Remove(key); }
  void Clear() { storage_->map.Clear(); }
  std::vector<K> Keys() const { return storage_->map.Keys(); }

  template <class Visit>
  void ForEach(const Visit& visit) {
    storage_->map.ForEach(visit);
  }

 private:
  Shared<Storage> storage_ = MakeContainer<Storage>();
};

template <class K, class V>
struct Convert<Dictionary<K, V>> {
  static constexpr ValueType kType{ValueType::kDictionary, ValueKind::kObject, false,
                                   &TypeOf<AnyDictionary>, &Convert<V>::kType, &Convert<K>::kType};
  static Value To(const Dictionary<K, V>& dictionary) { return ToValue(dictionary.storage()); }
  static Dictionary<K, V> From(const Value& value) {
    if (auto same = As<DictionaryOf<K, V>>(value.shared())) return Dictionary<K, V>(same);
    const AnyDictionary& other = FromValue<AnyDictionary>(value);
    Dictionary<K, V> copy;
    for (const Value& key : other.Keys()) copy.storage()->Set(key, other.Get(key));
    return copy;
  }
};

}  // namespace Engine
