#include "platform/services/social/social_platform.h"

#include "platform/services/provider.h"
#include "platform/services/social/local_games_service.h"

namespace Engine::Social {
namespace {

/// Serves until another platform is activated, with a player and scores of its own.
struct LocalSocialPlatform : LocalGamesService {
  LocalSocialPlatform() : LocalGamesService("social platform") {}
};

}  // namespace

SocialPlatform& SocialPlatform::Active() { return Provided<SocialPlatform, LocalSocialPlatform>(); }

void SocialPlatform::Activate() { Provide(shared_from_this()); }

GamesService& GamesService::Get() { return Provided<GamesService, LocalGamesService>(); }

}  // namespace Engine::Social
