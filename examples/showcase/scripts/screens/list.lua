-- The screens, in the order of the menu and the tour.
return {
  "navigation",
}
