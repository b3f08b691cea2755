#include "comparison.h"
#include "core/boot/game_mgr.h"
#include "navigation/grid/a_star.h"
#include "navigation/list_finder.h"
#include "navigation/movers/move_mgr.h"
#include "support/test_app.h"

namespace Bench {
namespace {

using namespace Tessark;

constexpr int kSide = 256;
constexpr int kNoLimit = 1'000'000;
constexpr int kMoves = 10'000;

const std::vector<ListFinder::Step> kDirections{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

/// Rooms of 32 x 32 cells, with a door at a different place in each wall.
bool IsWall(int x, int y) {
  const int door = (x / 32 * 7 + y / 32 * 13) % 31;
  return (x % 32 == 31 && y % 32 != door) || (y % 32 == 31 && x % 32 != door);
}

Shared<AStar> OpenMap(int side) {
  const Shared<AStar> finder = Make<AStar>(side, side, kNoLimit);
  for (const auto& [x, y] : kDirections) finder->AddDirectionInfo(x, y);
  return finder;
}

void SearchRooms(benchmark::State& state) {
  const Shared<AStar> finder = OpenMap(kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    finder->SetMapPoint(i / kSide, i % kSide, IsWall(i / kSide, i % kSide));
  }
  for (auto _ : state) benchmark::DoNotOptimize(finder->GetPath(1, 1, 250, 250).value());
}

void SearchRoomsOnLists(benchmark::State& state) {
  ListFinder finder(kSide, kSide, kNoLimit);
  finder.directions = kDirections;
  for (ListFinder::Cell& cell : finder.cells) cell.is_wall = IsWall(cell.x, cell.y);
  for (auto _ : state) benchmark::DoNotOptimize(finder.Find({1, 1}, {250, 250}).value());
}

Loop TenSteps(int side) {
  return [side](benchmark::State& state) {
    const Shared<AStar> finder = OpenMap(side);
    for (auto _ : state) benchmark::DoNotOptimize(finder->GetPath(20, 20, 25, 25).value());
  };
}

void FramesOfMoves(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  const Ref<MoveMgr> mover = SceneObject::New("Mover")->AddComponent<MoveMgr>();
  for (int i = 0; i < kMoves; ++i) mover->MoveTo(SceneObject::New("")->transform(), kOne, 1e9f);
  for (auto _ : state) app.RunFrames();
}

void PlainLoopOfMoves(benchmark::State& state) {
  TestApp app;
  app.StartEngine();
  std::vector<Transform*> transforms;
  for (int i = 0; i < kMoves; ++i) transforms.push_back(&SceneObject::New("")->transform());
  float time = 0;
  for (auto _ : state) {
    time += 1.0f / 60;
    for (Transform* each : transforms) each->set_position(LerpUnclamped({}, kOne, time / 1e9f));
  }
}

const bool kAdded[] = {
    Compare({"navigation: across 256 x 256 with rooms", SearchRooms, "the same on plain lists",
             SearchRoomsOnLists, 0.02}),
    Compare(
        {"navigation: 10 steps on 2,048 x 2,048", TenSteps(2048), "on 64 x 64", TenSteps(64), 2}),
    Compare({"navigation: 10,000 moves", FramesOfMoves, "a plain loop", PlainLoopOfMoves, 3}),
};

}  // namespace
}  // namespace Bench
