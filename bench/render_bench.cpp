/*
 * Times rendering, the sorting of siblings and a moving occluder, in pairs that Compare sets
 * against a yardstick with a limit. Frames starts an app and a camera, lets a builder fill the
 * scene and times whole frames; Quads and BloomFrames supply such builders. SortedSiblings and
 * Occluder build their own scenes and read no pixels back. Each loop starts a TestApp of its own,
 * so the two sides of a pair share no scene.
 */
#include "comparison.h"
#include "platform/physics/space/colliders.h"
#include "platform/render/primitives.h"
#include "platform/render/renderers/static_batching.h"
#include "platform/render/screenshots.h"
#include "presentation/image_effects/bloom.h"
#include "presentation/ordering/sibling_mgr.h"
#include "presentation/rendering/map_player_check_collider.h"
#include "support/test_app.h"

namespace Bench {
namespace {

using namespace Tessark;

/// Times whole frames, the device's work included, of the scene that `build` makes around a camera.
Loop Frames(int screen_side, int items, std::function<void(Camera&)> build) {
  return [=](benchmark::State& state) {
    TestApp app;
    app.launch.screen_width = app.launch.screen_height = screen_side;
    app.CopyFromShowcase("shaders");
    app.StartEngine();
    build(*SceneObject::New("Camera")->AddComponent<Camera>());
    // Two frames run before the clock starts, which keeps the work of the first frames out of the
    // figures.
    app.RunFrames(2);
    for (auto _ : state) {
      app.RunFrames();
      // Reading back a single pixel makes the processor wait until the device has drawn the frame;
      // without it a frame could count as done while its draws are still queued.
      Screenshots::Read({0, 0, 1, 1});
    }
    state.SetItemsProcessed(state.iterations() * items);
  };
}

/// The quads are tiny, so that the time is that of the draws and not of their pixels.
Loop Quads(int count, bool batched) {
  return Frames(64, count, [=](Camera&) {
    std::vector<Ref<SceneObject>> quads;
    for (int i = 0; i < count; ++i) {
      quads.push_back(CreatePrimitive("quad"));
      // Rows of 300: quad 0 is at (-150, -150), quad 299 at (149, -150), quad 300 at (-150, -149).
      quads.back()->transform().set_position(Vector3(i % 300 - 150, i / 300 - 150, 900));
    }
    if (batched) CombineStatic(quads, *SceneObject::New("Root"));
  });
}

// A null `shader` adds the component without giving it a material, which is the yardstick's case.
Loop BloomFrames(const char* shader) {
  return Frames(1024, 1, [=](Camera& camera) {
    const Ref<Bloom> bloom = camera.object().AddComponent<Bloom>();
    if (shader) bloom->InitMaterial(Material::FromShader(shader));
  });
}

Loop SortedSiblings(int count) {
  return [=](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    Transform& parent = SceneObject::New("Group")->AddComponent<SiblingMgr>()->transform();
    for (int i = 0; i < count; ++i) {
      Transform& child = SceneObject::New("Child")->transform();
      // Every child has a height of its own, 0, -1, -2 and so on, so no two tie.
      child.set_position(Vector3(0, -i, 0));
      child.SetParent(&parent);
    }
    for (auto _ : state) app.RunFrames();
    state.SetItemsProcessed(state.iterations() * count);
  };
}

/// A wall moves between two places, of which the second may leave the view free.
Loop Occluder(float other_x) {
  return [=](benchmark::State& state) {
    TestApp app;
    app.StartEngine();
    const auto checker = SceneObject::New("Eye")->AddComponent<MapPlayerCheckCollider>();
    checker->shader1 = Shader::Find("Transparent");
    checker->target = &SceneObject::New("Player")->transform();
    checker->target->set_position({0, 0, 10});
    Transform& wall = CreatePrimitive("cube")->AddComponent<BoxCollider>()->transform();
    for (bool away = false; auto _ : state) {
      // The flag flips before it is read, so the wall goes to `other_x` in the first frame and to
      // 0 in the second. At 0.1 it still moves in every frame, so both sides pay for the move
      // itself.
      wall.set_position({(away = !away) ? other_x : 0, 0, 5});
      app.RunFrames();
    }
  };
}

const bool kAdded[] = {
    Compare({"render: frame of 100,000 quads, per quad", Quads(100'000, false), "1,000 quads",
             Quads(1000, false), 2}),
    Compare({"render: 1,000 quads in a static batch", Quads(1000, true), "unbatched",
             Quads(1000, false), 0.5}),
    Compare({"render: frame with bloom", BloomFrames("Tessark/Bloom"), "copying the image",
             BloomFrames(nullptr), 8}),
    Compare({"render: 10,000 sorted siblings, per child", SortedSiblings(10'000), "100 siblings",
             SortedSiblings(100), 2}),
    Compare({"render: occluder entering and leaving", Occluder(5), "staying", Occluder(0.1f), 2}),
};

}  // namespace
}  // namespace Bench
