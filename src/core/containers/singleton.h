#pragma once

#include <chrono>
#include <string>

#include "core/engine.h"
#include "core/log/log_file.h"

namespace Tessark {

/// A base for a component `T` of which one is registered at a time; a second switches itself off.
template <class T, bool kKeepAlive>
class BasicSingleton : public ScriptComponent {
 public:
  static Ref<T> Instance() { return instance_; }

  /// Logs an error when there is no instance.
  static bool CheckExist() {
    if (!instance_) Log::Error("{}\t找不到！{}", Now(), TypeOf<T>().ShortName());
    return static_cast<bool>(instance_);
  }

 protected:
  /// False refuses the registration.
  virtual bool CanRegister() { return true; }
  virtual void OnRegistered() {}
  virtual void DoDestroy() {}

  void OnCreate() override {
    if (!CanRegister()) return;
    if (instance_) {
      set_enabled(false);
      Log::Error("{}\t单件已存在！{} / {} / {}", Now(), GetType().ShortName(),
                 TypeOf<T>().ShortName(), name());
      return;
    }
    instance_ = static_cast<T*>(this);
    if (kKeepAlive) object().KeepAlive();
    OnRegistered();
  }

  // The registration needs no clearing: the reference turns false by itself.
  void OnDestroy() override { DoDestroy(); }

 private:
  static std::string Now() { return FormatLocalTime(std::chrono::system_clock::now(), "%F %T"); }

  static inline Ref<T> instance_;
};

/// Survives scene loads.
template <class T>
using Singleton = BasicSingleton<T, true>;

template <class T>
using SingletonCanDestroy = BasicSingleton<T, false>;

}  // namespace Tessark
