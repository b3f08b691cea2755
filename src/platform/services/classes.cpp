/*
 * Enters the service types for reflection, in three groups: general services, channel types and
 * social records.
 */
#include "platform/services/classes.h"

#include "platform/services/analytics.h"
#include "platform/services/channel/channel_listener.h"
#include "platform/services/channel/channel_sdk.h"
#include "platform/services/chart_manager.h"
#include "platform/services/push.h"
#include "platform/services/social/social_records.h"
#include "platform/services/stand_ins.h"
#include "platform/services/video_player.h"

namespace Engine {

// The interfaces are registered, not their local implementations: `Channel::Sdk` and `PushService`
// stand here, while `LocalSdk` and `LocalPushService` stay private to their files. Whatever has
// been provided is thus reached through the same registered class.
void RegisterServiceClasses() {
  Register<AnalyticsAgent>();
  Register<ChartManager>();
  Register<Outcome>();
  Register<PushService>();
  Register<StandIns>();
  Register<VideoPlayer>();

  Register<Channel::Failure>();
  Register<Channel::GameRoleInfo>();
  Register<Channel::Listener>();
  Register<Channel::OrderInfo>();
  Register<Channel::PayResult>();
  Register<Channel::Sdk>();
  Register<Channel::User>();

  Register<Social::Achievement>();
  Register<Social::AchievementDescription>();
  Register<Social::Leaderboard>();
  Register<Social::PageToken>();
  Register<Social::PlayerStats>();
  Register<Social::Score>();
  Register<Social::ScorePage>();
  Register<Social::UserProfile>();
}

}  // namespace Engine
