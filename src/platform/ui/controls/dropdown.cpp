/*
 * Builds the list of options anew at each opening and destroys it at closing. Show adds a canvas
 * with its own sorting order, then a blocker, then a masked view with one button for each option.
 * The blocker is added first so that the items lie in front of it: a click on an item closes the
 * list and sets the value, a click on the blocker just closes it. `list_` is set while the list is
 * open.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/mask.h"

namespace Engine::UI {
namespace {

constexpr int kSortingOrder = 30000;
constexpr int kMaxVisibleItems = 6;
/// Large enough to cover any screen from wherever the dropdown is.
constexpr float kBlockerSize = 100000;

/// Makes `rect` a row across its parent, whose top edge lies `drop` below the parent's `edge`.
void PlaceRow(RectTransform& rect, float edge, float drop, float height) {
  // Both anchors lie at one height, so the size delta is the row's full height while its width
  // follows the parent. The pivot at the top edge makes the drop count downward from `edge`.
  rect.SetAnchors({0, edge}, {1, edge});
  rect.set_pivot({0.5f, 1});
  rect.set_size_delta({0, height});
  rect.set_anchored_position({0, -drop});
}

void AddButton(SceneObject& object, const Color& color, const Dropdown& owner,
               std::function<void(const Value&)> on_click) {
  object.AddComponent<Image>()->set_color(color);
  object.AddComponent<Button>()->on_click->listeners.Add(owner, std::move(on_click));
}

}  // namespace

void Dropdown::set_value(int index) {
  // The lower bound is applied last, so an empty list, whose upper bound is -1, still gives 0.
  // With 3 options, 7 becomes 2.
  index = std::max(std::min(index, options.size() - 1), 0);
  // The new index is stored before the event is raised, so listeners that read the value see it;
  // setting the same index raises nothing.
  if (std::exchange(value_, index) != index) on_value_changed->Raise(ToValue(index));
}

void Dropdown::Show() {
  if (list_ || !TakesInput()) return;
  list_ = &RectTransform::NewChild(object(), "Options").object();
  const Ref<Canvas> canvas = list_->AddComponent<Canvas>();
  canvas->override_sorting = true;
  canvas->sorting_order = kSortingOrder;
  AddBlocker();
  RectTransform& content = AddScrollingContent();
  for (int index = 0; index < options.size(); ++index) AddItem(content, index);
}

void Dropdown::Hide() {
  if (!list_) return;
  // An inactive child is passed over when canvases are gathered, so the list stops being drawn and
  // hit without depending on when Destroy takes effect.
  list_->SetActive(false);
  std::exchange(list_, nullptr)->Destroy();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnLateUpdate() {
  // Set each time, so edits to the options show without a notice. The index is checked because the
  // options may have been shortened since it was chosen.
  if (caption) caption->set_text(value_ < options.size() ? options[value_] : "");
}

void Dropdown::AddBlocker() {
  RectTransform& blocker = RectTransform::NewChild(*list_, "Blocker");
  blocker.set_size_delta(Vector2(kBlockerSize));
  AddButton(blocker.object(), Color(), *this, [this](const Value&) { Hide(); });
}

RectTransform& Dropdown::AddScrollingContent() {
  const float row = RectTransform::Of(object()).rect().height;
  RectTransform& view = RectTransform::NewChild(*list_, "View");
  // With rows 40 high, 10 options give a view of 240 over content of 400, which scrolls; 3 options
  // give 120 for both.
  PlaceRow(view, 0, 0, row * static_cast<float>(std::min(options.size(), kMaxVisibleItems)));
  view.object().AddComponent<Image>()->set_color(list_color);
  view.object().AddComponent<Mask>();

  RectTransform& content = RectTransform::NewChild(view.object(), "Content");
  PlaceRow(content, 1, 0, row * static_cast<float>(options.size()));
  const Ref<ScrollRect> scroll = view.object().AddComponent<ScrollRect>();
  scroll->content = &content;
  scroll->horizontal = false;
  scroll->movement = Movement::kClamped;
  return content;
}

void Dropdown::AddItem(RectTransform& content, int index) {
  const float row = RectTransform::Of(object()).rect().height;
  RectTransform& item = RectTransform::NewChild(content.object(), std::to_string(index));
  PlaceRow(item, 1, row * static_cast<float>(index), row);
  const Color color = index == value_ ? list_color * pressed_color : list_color;
  AddButton(item.object(), color, *this, [this, index](const Value&) {
    // Closing first lets listeners of the change find the dropdown closed.
    Hide();
    set_value(index);
  });

  const Ref<Text> label =
      RectTransform::NewChild(item.object(), "Label").object().AddComponent<Text>();
  label->set_text(options[index]);
  label->set_color(caption ? caption->color() : kBlack);
  if (!caption) return;
  static_cast<TextSettings&>(*label) = *caption;
  // A size delta is relative to the parent: a caption 120 wide and an item 160 wide give -40.
  label->rect_transform().set_size_delta(caption->rect_transform().rect().size() -
                                         item.rect().size());
}

void Dropdown::Declare(Class<Dropdown>& c) {
  c.Name("Engine.UI.Dropdown").Base<Selectable>();
  c.Field<&Dropdown::options>("options");
  c.Field<&Dropdown::caption>("caption");
  c.Field<&Dropdown::list_color>("list_color");
  c.Property<&Dropdown::value, &Dropdown::set_value>("value");
  c.Field<&Dropdown::on_value_changed>("on_value_changed");
  c.Method<&Dropdown::Show>("Show");
  c.Method<&Dropdown::Hide>("Hide");
}

}  // namespace Engine::UI
