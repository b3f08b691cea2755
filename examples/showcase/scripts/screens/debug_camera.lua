-- The free debug camera: the right button orbits, the left one drags and the wheel zooms.

return {title = "Debug camera"}
