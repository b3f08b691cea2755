#pragma once

namespace Engine {

/// A font with Latin and Chinese glyphs, where the package fonts-wqy-microhei installs it.
inline constexpr char kSystemFontFile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace Engine
