#pragma once

#include <cstdint>

/// The main thread's random numbers.
namespace Engine::Random {

/// Makes the numbers that follow repeatable.
void Seed(uint32_t seed);

/// Uniform from `min` to `max`.
float Range(float min, float max);

/// Uniform in 0 … `count` - 1; 0 when `count` is not positive.
int Below(int count);

}  // namespace Engine::Random
