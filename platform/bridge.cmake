# nuri_bridge: HPlatformAddon and the bridge seam, engine-free so the economy can call it.
add_library(nuri_bridge STATIC
    HPlatformAddon.cpp
)
