#pragma once

#include <functional>

/// The thread that started the program, which runs every frame, callback and script.
namespace Engine::MainThread {

bool IsCurrent();

/// Runs `task` on the main thread at the start of the next frame. Any thread may call this.
void Post(std::function<void()> task);

/// Runs the tasks posted so far, logging their failures.
void RunPosted();

void DropPosted();

}  // namespace Engine::MainThread
