#pragma once

#include <deque>
#include <string>

#include "platform/reflect/dictionary.h"
#include "platform/scene/component.h"

namespace Engine {

/// The analytics SDK. The empty text as an application id means the one that it was started with.
class Analytics {
 public:
  using Properties = Dictionary<std::string, Value>;

  /// The stand-in, unless a real one has been provided.
  static Analytics& Get();

  virtual ~Analytics() = default;

  virtual void Start(const std::string& app_id, const std::string& server_url) = 0;
  virtual void Track(const std::string& event, const Properties& properties,
                     const std::string& app_id) = 0;
  virtual void Login(const std::string& account_id, const std::string& app_id) = 0;
  virtual std::string GetDistinctId(const std::string& app_id) = 0;
  virtual void UserSet(const Properties& properties, const std::string& app_id) = 0;
  /// These go with every later event.
  virtual void SetSuperProperties(const Properties& properties, const std::string& app_id) = 0;
};

/// The analytics SDK's presence in the scene, through which it is started.
class AnalyticsAgent : public ScriptComponent {
 public:
  void Start(const std::string& app_id, const std::string& server_url) {
    Analytics::Get().Start(app_id, server_url);
  }

  static void Declare(Class<AnalyticsAgent>& c);
};

/// The stand-in: keeps the latest events in memory, and loses them while it is set to fail.
class LocalAnalytics : public Analytics {
 public:
  struct Entry {
    std::string event;
    std::string account_id;
    Properties properties;
  };

  std::deque<Entry> events;
  Properties user_properties;

  void Start(const std::string& app_id, const std::string& server_url) override;
  void Track(const std::string& event, const Properties& properties,
             const std::string& app_id) override;
  void Login(const std::string& account_id, const std::string& app_id) override;
  std::string GetDistinctId(const std::string&) override { return "local-device"; }
  void UserSet(const Properties& properties, const std::string& app_id) override;
  void SetSuperProperties(const Properties& properties, const std::string& app_id) override;

 private:
  bool Accepts(const std::string& app_id) const;

  std::string app_id_;
  std::string account_id_;
  Properties super_properties_;
};

}  // namespace Engine
