#include "bridge/services/google_play_util.h"

#include "bridge/sdk.h"
#include "platform/services/social/social_platform.h"

namespace Tessark {
namespace {

using namespace Social;

void SendResult(const std::string& handler, bool success, const auto&... further) {
  SDK::Send("google." + handler, {{"success", Value(success)}}, further...);
}

/// Logs the result after `log_prefix`, and sends it with whatever else the service gives.
auto Reporter(const char* log_prefix, const char* handler) {
  return [=](bool success, const auto&... further) {
    Log::Info("{}{}", log_prefix, BoolText(success));
    SendResult(handler, success, further...);
  };
}

Callback<ScorePage> PageReporter(const char* handler) {
  return [handler](const ScorePage& page) {
    Log::Info("Leaderboard data valid: {}\n approx:{} have {}", BoolText(page.valid),
              page.approximate_count, page.scores.size());
    SendResult(handler, page.valid, page);
  };
}

}  // namespace

void GooglePlayUtil::Init() {
  Log::Info("Init");
  GamesService& games = GamesService::Get();
  games.Initialize({.request_id_token = true});
  games.SetDebugLog(true);
  games.Activate();
  Log::Info("Init Activate");
  is_init_google_play = true;
  google_play_initing = false;
}

void GooglePlayUtil::Login() {
  google_play_logining = true;
  try {
    StartLogin();
  } catch (const std::exception& failure) {
    Log::Info("{}", Describe(failure));
    google_play_logining = false;
  }
}

void GooglePlayUtil::StartLogin() {
  const bool authenticated = GamesService::Get().local_user()->authenticated;
  Log::Info("try   Login {}", BoolText(authenticated));
  if (authenticated) {
    Log::Info("----------------登录成功---------------");
    SendResult("OnPlayLogin", true);
    google_play_logining = false;
    return;
  }
  Log::Info("localUser   authenticated");
  SocialPlatform::Active().Authenticate(
      std::bind_front(&GooglePlayUtil::FinishLogin, Share(*this)));
}

void GooglePlayUtil::FinishLogin(bool success) {
  Log::Info("localUser   Authenticate");
  google_play_logining = false;
  success ? Log::Info("++++++++++++登录成功++++++++++++") : Log::Warning("google login fail");
  SendResult("OnPlayLogin", success, *this, SDK::Instance());
}

void GooglePlayUtil::GetPlayerStatistics() {
  GamesService& games = GamesService::Get();
  if (&SocialPlatform::Active() != &games) throw Error("the games service is not active");
  games.LoadStats([](int status, const PlayerStats& stats) {
    SendResult("OnGetPlayerStatistics", status <= 0, stats);
  });
}

void GooglePlayUtil::SetPopupGravity(int g) {
  SocialPlatform::Active().Authenticate([g](bool success) {
    if (success) GamesService::Get().SetPopupGravity(g);
    SendResult("OnSetPopupGravity", success);
  });
}

void GooglePlayUtil::UnlockingAchievement(std::string id, float progress) {
  SocialPlatform::Active().ReportProgress(
      std::move(id), progress, Reporter("UnlockingAchievement ", "OnUnlockingAchievement"));
}

void GooglePlayUtil::IncrementingAchievement(std::string id, int steps) {
  GamesService::Get().IncrementAchievement(
      std::move(id), steps, Reporter("IncrementingAchievement ", "OnIncrementingAchievement"));
}

void GooglePlayUtil::ScoreToLeaderboard(int score, std::string id) {
  SocialPlatform::Active().ReportScore(
      score, std::move(id), Reporter("ScoreToLeaderboard handle ", "OnScoreToLeaderboard"));
}

void GooglePlayUtil::ShowAchievementsUI() { SocialPlatform::Active().ShowAchievements(); }

void GooglePlayUtil::ShowLeaderboardUI() { SocialPlatform::Active().ShowLeaderboard(""); }

void GooglePlayUtil::ShowLeaderboardUI(std::string id) { GamesService::Get().ShowLeaderboard(id); }

void GooglePlayUtil::GetLeaderboardData(std::string id) {
  GamesService::Get().LoadLeaderboard(
      std::move(id), Reporter("GetLeaderboardData success", "OnGetLeaderboardData"));
}

void GooglePlayUtil::GetLeaderboardData(std::string id, int s, int row_count, int c, int t) {
  GamesService::Get().LoadPage({std::move(id), s, row_count, c, t},
                               PageReporter("OnGetLeaderboardData2"));
}

void GooglePlayUtil::GetNextPage(const ScorePage& d, int row_count) {
  GamesService::Get().LoadNextPage(d.next_page_token, row_count, PageReporter("OnGetNextPage"));
}

void GooglePlayUtil::Declare(Class<GooglePlayUtil>& c) {
  using Self = GooglePlayUtil;
  c.Name("Tessark.GooglePlayUtil").Base<HostObject>();
  c.Constructor<>();
  c.Field<&Self::is_init_google_play>("is_init_google_play", kScripted);
  c.Field<&Self::google_play_initing>("google_play_initing", kScripted);
  c.Field<&Self::google_play_logining>("google_play_logining", kScripted);
  c.Method<&Self::Init>("Start");
  c.Method<&Self::Init>("Init");
  c.Method<&Self::Login>("Login");
  c.Method<&Self::GetPlayerStatistics>("GetPlayerStatistics");
  c.Method<&Self::SetPopupGravity>("SetPopupGravity");
  c.Method<&Self::UnlockingAchievement>("UnlockingAchievement");
  c.Method<&Self::IncrementingAchievement>("IncrementingAchievement");
  c.Method<&Self::ScoreToLeaderboard>("ScoreToLeaderboard");
  c.Method<&Self::ShowAchievementsUI>("ShowAchievementsUI");
  c.Method<Pick<>(&Self::ShowLeaderboardUI)>("ShowLeaderboardUI");
  c.Method<Pick<std::string>(&Self::ShowLeaderboardUI)>("ShowLeaderboardUI");
  c.Method<Pick<std::string>(&Self::GetLeaderboardData)>("GetLeaderboardData");
  c.Method<Pick<std::string, int, int, int, int>(&Self::GetLeaderboardData)>("GetLeaderboardData");
  c.Method<&Self::GetNextPage>("GetNextPage");
}

}  // namespace Tessark
