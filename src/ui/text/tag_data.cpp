/*
 * Keeps the state of one tag between parsing, drawing and the scripts. The constructor makes a
 * placeholder, a script may turn it into a link, and the mesh pass fills in the position or the
 * rectangles.
 */
#include "ui/text/tag_data.h"

namespace Tessark {
namespace {

constexpr float kPictureDrop = 3;

}  // namespace

// A size of 24 gives "<quad Size=24 Width=1>" and a `Length` of 22, the characters of the mark-up,
// though it makes one quad. `Height` copies `Width`, which must stay declared before it.
TagData::TagData(std::string param, int size)
    : PopulateText(fmt::format("<quad Size={0} Width={1}>", size, 1)),
      param_str(std::move(param)),
      Width(static_cast<float>(size)),
      Height(Width),
      Size(size) {
  Length = static_cast<int>(PopulateText.size());
}

void TagData::SetStartPosition(const Vector3& position) {
  // Passing the stored position back in lowers it again.
  StartPosition = position - kUp * kPictureDrop;
}

void TagData::AddBound(const Vector4& bound) {
  if (!boundList) boundList.emplace();
  boundList->Add(bound);
}

void TagData::ClearBound() {
  // The list itself remains, so after a first rectangle it is empty rather than absent.
  if (boundList) boundList->Clear();
}

void TagData::Declare(Class<TagData>& c) {
  c.Name("Tessark.TagData").Base<HostObject>();
  c.Constructor<std::string, int>();
  c.Field<&TagData::Id>("Id");
  c.Field<&TagData::Length>("Length");
  c.Field<&TagData::PopulateText>("PopulateText");
  c.Field<&TagData::param_str>("param_str");
  c.Field<&TagData::StartPosition>("StartPosition");
  c.Field<&TagData::Width>("Width");
  c.Field<&TagData::Height>("Height");
  c.Field<&TagData::Size>("Size");
  c.Field<&TagData::Valid>("Valid");
  c.Field<&TagData::link>("link");
  c.Field<&TagData::_startIndex>("_startIndex");
  c.Field<&TagData::boundList>("boundList");
  c.Property<&TagData::endIndex>("endIndex");
  c.Method<&TagData::SetStartIndex>("SetStartIndex");
  c.Method<&TagData::SetStartPosition>("SetStartPosition");
  c.Method<&TagData::SetValid>("SetValid");
  c.Method<&TagData::AddBound>("AddBound");
  c.Method<&TagData::ClearBound>("ClearBound");
}

}  // namespace Tessark
