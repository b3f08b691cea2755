/*
 * Parsing puts each tag's replacement into the shown text and files the tag under the index of its
 * first quad. The mesh pass uses that index to find the tag's vertices, and stores a position or a
 * link's rectangles in it. The next update with a font and an unchanged font size then tells the
 * scripts. All this rests on the quad count of `ReplaceRichText` agreeing with the quads that the
 * base text makes.
 */
#include "ui/text/mix_text.h"

#include <optional>
#include <span>

#include "platform/base/text.h"
#include "platform/base/utf8.h"

namespace Tessark {
namespace {

constexpr std::string_view kTagOpening = "<m=";
constexpr size_t kNowhere = std::string_view::npos;

/// Removes each stretch from `opening` to the ">" that `find_end` gives for the position after it.
template <class FindEnd>
std::string RemoveTags(std::string_view text, std::string_view opening, FindEnd find_end) {
  std::string rest;
  size_t copied = 0;
  for (size_t at = 0; (at = text.find(opening, at)) != kNowhere;) {
    // Leaves `at` behind the opening, so an opening without a proper end stays in the text and the
    // search goes on after it.
    const size_t start = std::exchange(at, at + opening.size());
    const size_t end = find_end(at);
    if (end >= text.size() || text[end] != '>') continue;
    rest += text.substr(copied, start - copied);
    // In "a<size=12>b" the opening starts at 1 and the ">" is at 9, so "a" is kept and copying
    // resumes at 10.
    at = copied = end + 1;
  }
  return rest += text.substr(copied);
}

/// A colour is at least one character, and has no line break.
std::string RemoveColorOpenings(std::string_view text) {
  size_t stop = 0;
  return RemoveTags(text, "<color=", [&](size_t value) {
    // The last search still holds for an opening before its end; repeating it would be quadratic.
    if (stop <= value) stop = text.find_first_of(">\n", value + 1);
    // The search begins after the first character, so a line break there needs its own test.
    return text.substr(value).starts_with('\n') ? kNowhere : stop;
  });
}

std::string RemoveSizeOpenings(std::string_view text) {
  return RemoveTags(text, "<size=", [text](size_t value) {
    const size_t end = text.find_first_not_of("0123456789", value);
    // Without a digit `end` equals `value`, and the mark-up stays.
    return end > value ? end : kNowhere;
  });
}

struct Box {
  Vector2 min;
  Vector2 max;
};

using Quad = std::span<UI::Vertex, 4>;

Box BoundsOf(Quad quad) {
  Box box{quad[0].position, quad[0].position};
  for (const UI::Vertex& vertex : quad) {
    box = {glm::min(box.min, Vector2(vertex.position)),
           glm::max(box.max, Vector2(vertex.position))};
  }
  return box;
}

/// Gives a link one rectangle for each line that its quads lie on.
void MeasureLink(TagData& link, std::span<UI::Vertex> vertices, const Vector2& offset) {
  // Each mesh pass measures anew; without this the rectangles would pile up.
  link.ClearBound();
  std::optional<Box> line;
  const auto end_line = [&] {
    if (line) link.AddBound({line->min + offset, line->max + offset});
  };
  float last_min_y = 0;
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
    // A blank quad adds nothing to a line, unless it is the whole link.
    if (vertices[0].position == vertices[1].position && link.QuadCount() > 1) continue;
    const Box box = BoundsOf(vertices.first<4>());
    // y grows upwards, so a quad stays on the line while its top is not below the bottom of the
    // quad before. After one from -20 to 0, a top of -4 stays and a top of -25 starts a new line.
    if (line && box.max.y >= last_min_y) {
      line = {glm::min(line->min, box.min), glm::max(line->max, box.max)};
    } else {
      end_line();
      line = box;
    }
    last_min_y = box.min.y;
  }
  end_line();
}

}  // namespace

void MixText::set_text(std::string text) {
  if (text != _lastText) Parse(std::move(text));
}

void MixText::RegisterCallBack(Shared<LuaTable> lua_obj,
                               Shared<LuaFunction> lua_callback_OnPopulateMesh,
                               Shared<LuaFunction> lua_callback_OnTagData) {
  this->lua_obj = std::move(lua_obj);
  this->lua_callback_OnPopulateMesh = std::move(lua_callback_OnPopulateMesh);
  this->lua_callback_OnTagData = std::move(lua_callback_OnTagData);
}

std::vector<Shared<TagData>> MixText::GetTagDataArray() const {
  std::vector<Shared<TagData>> tags;
  for (const auto& entry : _tagDict) tags.push_back(entry.second);
  return tags;
}

void MixText::Refurbish() {
  // Before the first parse `_lastText` is empty, and parsing it would wipe the authored text.
  if (parses_ > 0) Parse(_lastText);
}

std::string MixText::ReplaceRichText(std::string_view str) {
  std::string text = RemoveSizeOpenings(ReplaceAll(RemoveColorOpenings(str), "</color>", ""));
  for (const char* tag : {"</size>", "<b>", "</b>", "<i>", "</i>"})
    text = ReplaceAll(text, tag, "");
  // Comes last, as a line break decides whether a colour opening counts as one.
  std::erase_if(text, [](char c) { return c == '\n' || c == '\t' || c == '\r' || c == ' '; });
  return text;
}

void MixText::Parse(std::string source) {
  const uint64_t parse = ++parses_;
  // Set before the callbacks run, so one that assigns the same text again does not start another
  // parse.
  _lastText = source;
  _lastSize = font_size;
  _dirty = false;
  _tagDict.clear();

  std::string shown;
  // A view into `source`, this call's own copy, which stays intact when a callback assigns another
  // text.
  std::string_view rest = source;
  int64_t quad = 0;
  for (size_t start; (start = rest.find(kTagOpening)) != kNowhere;) {
    const size_t param = start + kTagOpening.size();
    // The search starts one further on, so a parameter has at least one character.
    const size_t end = rest.find('>', param + 1);
    // A tag that is never closed is shown as it stands.
    if (end == kNowhere) break;
    const auto tag = Make<TagData>(std::string(rest.substr(param, end - param)), font_size);
    if (lua_obj && lua_callback_OnTagData) {
      lua_callback_OnTagData->CallWith(lua_obj, tag, tag->param_str, font_size);
      // A text that the callback has assigned meanwhile stands.
      if (parse != parses_ || !IsAlive()) return;
    }
    // Counted after the callback, which may have changed the tag's link or length. In "ab <m=x>c"
    // the space has no quad, so the tag gets index 2 and "c", after a placeholder, index 3.
    quad += Utf16Length(ReplaceRichText(rest.substr(0, start)));
    tag->SetStartIndex(static_cast<int>(std::min<int64_t>(quad, std::numeric_limits<int>::max())));
    // `QuadCount` is at least 1, so the keys keep rising and the end is the right hint.
    _tagDict.emplace_hint(_tagDict.end(), quad, tag);
    quad += tag->QuadCount();
    shown.append(rest.substr(0, start)).append(tag->PopulateText);
    rest.remove_prefix(end + 1);
  }
  Text::set_text(std::move(shown += rest));
  // The new tags need their positions even if the shown text is the same.
  SetVerticesDirty();
}

void MixText::OnUpdate() {
  if (!font) return;
  // The placeholders carry the font size in their mark-up, so a new size needs a new parse.
  if (parses_ > 0 && _lastSize != font_size) return Refurbish();
  // Cleared before the call, so a mesh pass is reported once, and a mark set during the callback
  // survives for the next update.
  if (std::exchange(_dirty, false) && lua_obj && lua_callback_OnPopulateMesh) {
    lua_callback_OnPopulateMesh->CallWith(lua_obj);
  }
}

void MixText::OnPopulateMesh(UI::VertexBuffer& mesh) {
  Text::OnPopulateMesh(mesh);
  if (!font || ReplaceRichText(text()).empty()) return;
  // Moves the origin from the pivot to the lower left corner: for a size of 200 by 100 and a
  // central pivot it is (100, 50), and a vertex at (-100, -50) ends up at (0, 0).
  const Vector2 offset = rect_transform().size_delta() * rect_transform().pivot();
  for (const auto& [index, tag] : _tagDict) {
    // A quad has four vertices, so index 2 starts at vertex 8 and needs a mesh with more than 8.
    // This also keeps the `subspan` below within the buffer.
    tag->SetValid(4 * index < std::ssize(mesh.vertices));
    if (!tag->Valid) continue;
    const std::span<UI::Vertex> onward = std::span(mesh.vertices).subspan(4 * index);
    if (tag->link.empty()) {
      // The corner of the font's atlas is clear.
      for (UI::Vertex& vertex : onward.first<4>()) vertex.uv0 = {};
      tag->SetStartPosition({BoundsOf(onward.first<4>()).min + offset, 0});
    } else {
      // The mesh may end within a link; only the quads that exist are measured.
      const size_t count = std::min(onward.size(), size_t{4} * tag->QuadCount());
      MeasureLink(*tag, onward.first(count), offset);
    }
  }
  _dirty = true;
}

void MixText::Declare(Class<MixText>& c) {
  c.Name("Tessark.MixText").Base<UI::Text>();
  c.Method<&MixText::RegisterCallBack>("RegisterCallBack");
  c.Method<&MixText::UnRegisterCallBack>("UnRegisterCallBack");
  c.Method<&MixText::GetTagDataArray>("GetTagDataArray");
  c.Method<&MixText::Refurbish>("Refurbish");
  c.Method<&MixText::ReplaceRichText>("ReplaceRichText");
}

}  // namespace Tessark
