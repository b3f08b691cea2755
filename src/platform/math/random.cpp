/*
 * Draws all numbers from one shared generator, seeded from the system at first, so each call
 * changes what later callers get.
 */
#include "platform/math/random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937 generator{std::random_device()()};

}  // namespace

void Seed(uint32_t seed) { generator.seed(seed); }

float Range(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(generator);
}

int Below(int count) {
  return count > 0 ? std::uniform_int_distribution<int>(0, count - 1)(generator) : 0;
}

}  // namespace Engine::Random
