# nuri_appcore: the engine-free half of the app services (save record, economy, text, files,
# clock, log). The rules and their tests link it without SDL.
add_library(nuri_appcore STATIC
    Clock.cpp
    Log.cpp
)
target_link_libraries(nuri_appcore PUBLIC nuri_bridge)

# nuri_app (drawing, sound, UI builders on the engine) is added by the engine layer work.
