# nuri_appcore: the engine-free half of the app services (save record, economy, text, files,
# clock, log). The rules and their tests link it without SDL.
add_library(nuri_appcore STATIC
    Clock.cpp
    Log.cpp
    AppManager_save.cpp
    AppManager_economy.cpp
    AppGameWorld.cpp
    HbUtil_file.cpp
    HbUtil_text.cpp
    HbUtil_time.cpp
)
# The economy's draws use the game's one random source in rules/, and the application is the
# table game's world: the app core stands on the rules, never the other way. The rules folder is
# configured after this one, hence the late lookup.
target_link_libraries(nuri_appcore PUBLIC nuri_bridge $<TARGET_NAME_IF_EXISTS:nuri_rules>)

# nuri_app (drawing, sound, UI builders on the engine) is added by the engine layer work.
