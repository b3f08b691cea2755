#pragma once

#include <cstddef>
#include <functional>

namespace Tessark {

/// How often `work` calls `operator new` on this thread.
size_t CountAllocations(const std::function<void()>& work);

}  // namespace Tessark
