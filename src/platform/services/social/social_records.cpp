/*
 * Tells the reflection layer about the plain records that the social interfaces pass to their
 * callbacks. Each record's Declare gives the class its full name and then ties a text name to a
 * member. The text is written out apart from the C++ name, so renaming a member leaves its
 * declared name as it was, and a new member stays undeclared until it gets a line here.
 */
#include "platform/services/social/social_records.h"

#include "platform/reflect/list.h"

namespace Engine::Social {

// The one record here with a base class: the interfaces hand it out as Shared, while the others
// travel by value.
void UserProfile::Declare(Class<UserProfile>& c) {
  c.Name("Engine.Social.UserProfile").Base<HostObject>();
  c.Field<&UserProfile::id>("id");
  c.Field<&UserProfile::name>("name");
  c.Field<&UserProfile::authenticated>("authenticated");
}

void AchievementDescription::Declare(Class<AchievementDescription>& c) {
  c.Name("Engine.Social.AchievementDescription");
  c.Field<&AchievementDescription::id>("id");
  c.Field<&AchievementDescription::title>("title");
}

void Achievement::Declare(Class<Achievement>& c) {
  c.Name("Engine.Social.Achievement");
  c.Field<&Achievement::id>("id");
  c.Field<&Achievement::percent_completed>("percent_completed");
  c.Field<&Achievement::completed>("completed");
}

void Score::Declare(Class<Score>& c) {
  c.Name("Engine.Social.Score");
  c.Field<&Score::leaderboard_id>("leaderboard_id");
  c.Field<&Score::user_id>("user_id");
  c.Field<&Score::value>("value");
  c.Field<&Score::rank>("rank");
}

void Leaderboard::Declare(Class<Leaderboard>& c) {
  c.Name("Engine.Social.Leaderboard");
  c.Field<&Leaderboard::id>("id");
  c.Field<&Leaderboard::scores>("scores");
}

void PlayerStats::Declare(Class<PlayerStats>& c) {
  c.Name("Engine.Social.PlayerStats");
  c.Field<&PlayerStats::valid>("valid");
  c.Field<&PlayerStats::sessions>("sessions");
}

void ScorePage::Declare(Class<ScorePage>& c) {
  c.Name("Engine.Social.ScorePage");
  c.Field<&ScorePage::valid>("valid");
  c.Field<&ScorePage::approximate_count>("approximate_count");
  c.Field<&ScorePage::scores>("scores");
  // Stays optional as declared, the same form in which GamesService::LoadNextPage takes it back.
  c.Field<&ScorePage::next_page_token>("next_page_token");
}

void PageToken::Declare(Class<PageToken>& c) {
  c.Name("Engine.Social.PageToken");
  c.Field<&PageToken::leaderboard_id>("leaderboard_id");
  c.Field<&PageToken::first_row>("first_row");
}

}  // namespace Engine::Social
