#pragma once

#include <map>

#include "platform/services/social/social_platform.h"

namespace Engine::Social {

/// The stand-in for the games service. It keeps one player's progress and best scores in memory,
/// beside those of a few made-up rivals. Nothing succeeds until the player has signed in.
class LocalGamesService : public GamesService {
 public:
  /// The `start` code that centres a page on the player; any other starts from the top.
  static constexpr int kAroundPlayer = 2;

  explicit LocalGamesService(std::string name = "games service");

  std::optional<int> popup_gravity() const { return popup_gravity_; }

  Shared<UserProfile> local_user() override { return player_; }
  void Authenticate(Callback<bool> done) override;
  void ReportScore(int64_t score, std::string leaderboard_id, Callback<bool> done) override;
  void ReportProgress(std::string achievement_id, double percent, Callback<bool> done) override;
  void LoadAchievementDescriptions(Callback<std::vector<AchievementDescription>> done) override;
  void LoadAchievements(Callback<std::vector<Achievement>> done) override;
  void LoadScores(std::string leaderboard_id, Callback<std::vector<Score>> done) override;
  void LoadUsers(std::vector<std::string> ids,
                 Callback<std::vector<Shared<UserProfile>>> done) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboard_id) override;

  void Initialize(const Configuration& configuration) override;
  void SetDebugLog(bool) override {}
  void SetPopupGravity(int gravity) override { popup_gravity_ = gravity; }
  void LoadStats(Callback<int, PlayerStats> done) override;
  void IncrementAchievement(std::string id, int steps, Callback<bool> done) override;
  void LoadLeaderboard(std::string id, Callback<bool, Leaderboard> done) override;
  void LoadPage(const PageRequest& request, Callback<ScorePage> done) override;
  void LoadNextPage(std::optional<PageToken> token, int row_count,
                    Callback<ScorePage> done) override;

 private:
  bool Grants() const;
  std::vector<Score> Ranking(const std::string& leaderboard_id) const;

  std::string name_;
  Shared<UserProfile> player_;
  bool signed_in_ = false;
  int sessions_ = 0;
  std::optional<int> popup_gravity_;
  std::map<std::string, int64_t> best_scores_;
  std::map<std::string, double> progress_;
};

}  // namespace Engine::Social
