-- The screens, in the order of the menu and the tour.
return {
  "navigation",
  "bloom",
  "filters",
  "shadows",
  "mirror",
  "see_through",
  "ordering",
}
