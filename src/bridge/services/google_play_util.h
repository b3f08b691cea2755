#pragma once

#include <string>

#include "core/engine.h"
#include "platform/services/social/social_records.h"

namespace Tessark {

/// The scripts' way to the games service. Results come as "google." messages.
class GooglePlayUtil : public HostObject {
 public:
  /// Whether the games service has been made the active social platform.
  bool is_init_google_play = false;
  /// Whether the service is being started.
  bool google_play_initing = false;
  /// Whether a login is pending.
  bool google_play_logining = false;

  /// Makes the games service the active social platform.
  void Init();
  /// Its failures are only logged.
  void Login();

  /// Throws unless the games service is the active social platform.
  void GetPlayerStatistics();
  /// Signs in, and then places the service's pop-ups by the gravity code `g`;
  /// "google.OnSetPopupGravity" tells whether it could.
  void SetPopupGravity(int g);

  /// Reports the achievement's progress, in percent; "google.OnUnlockingAchievement" tells whether
  /// it went.
  void UnlockingAchievement(std::string id, float progress);
  /// Adds `steps` to an incremental achievement; "google.OnIncrementingAchievement" tells whether
  /// it went.
  void IncrementingAchievement(std::string id, int steps);
  /// Reports `score` to the leaderboard `id`; "google.OnScoreToLeaderboard" tells whether it went.
  void ScoreToLeaderboard(int score, std::string id);

  /// Shows the service's achievements screen.
  void ShowAchievementsUI();
  /// Shows the service's leaderboards, all of them or the one of `id`.
  void ShowLeaderboardUI();
  void ShowLeaderboardUI(std::string id);

  void GetLeaderboardData(std::string id);
  /// The start, the collection and the time span are the service's own codes.
  void GetLeaderboardData(std::string id, int s, int row_count, int c, int t);
  /// Loads the page of `row_count` scores after `d`, which "google.OnGetNextPage" brings.
  void GetNextPage(const Social::ScorePage& d, int row_count);

  static void Declare(Class<GooglePlayUtil>& c);

 private:
  void StartLogin();
  void FinishLogin(bool success);
};

}  // namespace Tessark
