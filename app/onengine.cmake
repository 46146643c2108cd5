# nuri_app: the app services that draw and sound through the engine layer (CDraw, the sound
# and music members of AppManager and HbUtil). The UI builders join it from their own file.
add_library(nuri_app STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CDraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppManager_sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HbUtil_sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppManager_ui.cpp
)
target_link_libraries(nuri_app PUBLIC nuri_appcore nuri_engine)
