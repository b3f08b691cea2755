#pragma once

#include <optional>
#include <string>

#include "core/engine.h"

namespace Tessark {

/// One "<m=...>" tag of a `MixText`: a placeholder, or a link once `link` is set. Positions are
/// measured from the lower left corner of the text's rectangle.
class TagData : public HostObject {
 public:
  /// The tag's number, which the scripts give; 1 by default.
  int Id = 1;
  /// How many quads a link's text makes; less than 1 counts as 1.
  int Length = 0;
  /// What takes the tag's place in the shown text.
  std::string PopulateText;
  /// The text after "m=" in the tag, which the scripts read.
  std::string param_str;
  /// Where its first quad starts, in the text's units from the rectangle's lower left corner.
  Vector3 StartPosition;
  /// Its width in the text's units; the font size at first.
  float Width;
  /// Its height in the text's units; the font size at first.
  float Height;
  /// The font size that it was made for.
  int Size;
  /// Whether its first quad was drawn in the last mesh pass.
  bool Valid = false;
  /// The address or key of a link; empty for a placeholder.
  std::string link;
  /// The index of its first character in the shown text.
  int _startIndex = 0;
  /// A link's rectangle on each of its lines: (min x, min y, max x, max y).
  std::optional<List<Vector4>> boundList;

  /// A placeholder for the tag with `param`, a quad of `size` by `size`.
  TagData(std::string param, int size);

  /// The index after its last character in the shown text.
  int64_t endIndex() const { return int64_t{_startIndex} + Length; }
  int QuadCount() const { return link.empty() ? 1 : std::max(Length, 1); }

  /// Sets `_startIndex`.
  void SetStartIndex(int index) { _startIndex = index; }
  /// Stores it three units lower.
  void SetStartPosition(const Vector3& position);
  /// Sets `Valid`.
  void SetValid(bool valid) { Valid = valid; }
  /// Adds a rectangle to `boundList`, making the list when there is none.
  void AddBound(const Vector4& bound);
  /// Empties `boundList`, where there is one.
  void ClearBound();

  static void Declare(Class<TagData>& c);
};

}  // namespace Tessark
