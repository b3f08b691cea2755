-- The free debug camera: the right button orbits, the left one drags and the wheel zooms.

-- Its buttons, drawn by the immediate-mode GUI, take the top of the screen.
return {title = "Debug camera", top = 200,
        hint = "The right mouse button orbits, the left one drags, the wheel zooms."}
