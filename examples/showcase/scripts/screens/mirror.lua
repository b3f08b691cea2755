-- The water mirrors what stands above it, and not the green wreck below.

return {title = "Mirror",
        hint = "See what the water mirrors, and the wreck below that it leaves out."}
