#pragma once

#include <string>

#include "core/engine.h"
#include "platform/services/social/social_records.h"

namespace Tessark {

/// The scripts' way to the games service. Results come as "google." messages.
class GooglePlayUtil : public HostObject {
 public:
  bool is_init_google_play = false;
  bool google_play_initing = false;
  bool google_play_logining = false;

  /// Makes the games service the active social platform.
  void Init();
  /// Its failures are only logged.
  void Login();

  /// Throws unless the games service is the active social platform.
  void GetPlayerStatistics();
  void SetPopupGravity(int g);

  void UnlockingAchievement(std::string id, float progress);
  void IncrementingAchievement(std::string id, int steps);
  void ScoreToLeaderboard(int score, std::string id);

  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void ShowLeaderboardUI(std::string id);

  void GetLeaderboardData(std::string id);
  /// The start, the collection and the time span are the service's own codes.
  void GetLeaderboardData(std::string id, int s, int row_count, int c, int t);
  void GetNextPage(const Social::ScorePage& d, int row_count);

  static void Declare(Class<GooglePlayUtil>& c);

 private:
  void StartLogin();
  void FinishLogin(bool success);
};

}  // namespace Tessark
