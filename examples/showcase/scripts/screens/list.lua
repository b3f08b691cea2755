-- The screens, in the order of the menu and the tour.
return {
  "controls",
  "rich_text",
  "list_view",
  "masks",
  "scratch",
  "waves",
  "follow",
  "navigation",
  "bloom",
  "filters",
  "area_mask",
  "shadows",
  "mirror",
  "see_through",
  "ordering",
}
