-- The water mirrors what stands above it, and not the green wreck below.

return {title = "Mirror"}
