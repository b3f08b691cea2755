#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/lua/lua_table.h"
#include "platform/ui/text/text.h"
#include "ui/text/tag_data.h"

namespace Tessark {

/// A text with "<m=parameter>" tags. Each becomes a gap for a picture, or a link, and the scripts
/// are told where those end up; the pictures and the touch areas are theirs.
class MixText : public UI::Text {
 public:
  /// Parses the text, unless it is the one that was assigned last. Reading gives the result.
  void set_text(std::string text) override;

  /// `lua_callback_OnTagData(lua_obj, tag, param, font size)` may change each tag while it is
  /// parsed; `lua_callback_OnPopulateMesh(lua_obj)` hears that the tags have their positions.
  void RegisterCallBack(Shared<LuaTable> lua_obj, Shared<LuaFunction> lua_callback_OnPopulateMesh,
                        Shared<LuaFunction> lua_callback_OnTagData);
  /// Removes the three that `RegisterCallBack` gave, which a script cannot pass as nil.
  void UnRegisterCallBack() { RegisterCallBack(nullptr, nullptr, nullptr); }

  /// In the order of the text.
  std::vector<Shared<TagData>> GetTagDataArray() const;

  /// Parses the last assigned text again.
  void Refurbish();

  /// The characters that get a quad: the text without whitespace and style mark-up.
  static std::string ReplaceRichText(std::string_view str);

  static void Declare(Class<MixText>& c);

 private:
  void OnUpdate() override;
  void OnPopulateMesh(UI::VertexBuffer& mesh) override;

  void Parse(std::string source);

  /// By the index of their first quad.
  std::map<int64_t, Shared<TagData>> _tagDict;
  /// The tags have positions of which the scripts have not heard.
  bool _dirty = false;
  /// Empty at first, so that assigning the empty text leaves the authored one.
  std::string _lastText;
  int _lastSize = -1;
  Shared<LuaTable> lua_obj;
  Shared<LuaFunction> lua_callback_OnPopulateMesh;
  Shared<LuaFunction> lua_callback_OnTagData;
  /// 0 until a script has assigned a text.
  uint64_t parses_ = 0;
};

}  // namespace Tessark
