# nuri_platform_app: the application object and the start, title and advert scenes.
# nuri_host: the desktop host's own parts, kept apart from main() so tests link them.
# nuripae: the desktop host itself, written to the top of the build tree.
add_library(nuri_platform_app STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSceneStart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSceneTitle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSceneAD.cpp
)
# The title leads to the menu and the advert scene to the menu or a new table.
target_link_libraries(nuri_platform_app PUBLIC nuri_game nuri_screens nuri_app nuri_engine nuri_appcore nuri_bridge)

add_library(nuri_host STATIC
    ${CMAKE_CURRENT_LIST_DIR}/desktop/HostOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/TopPopup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/BackKeyFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/HostOverlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/SceneDump.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/SoundLog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/AutoPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/Monkey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/FrameSignature.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/RedrawCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop/DeckFile.cpp
)
target_link_libraries(nuri_host PUBLIC nuri_game nuri_platform_app nuri_desktop_bridge nuri_app nuri_engine)

add_executable(nuripae ${CMAKE_CURRENT_LIST_DIR}/desktop/main.cpp)
target_link_libraries(nuripae PRIVATE nuri_host nuri_platform_app nuri_desktop_bridge nuri_native nuri_app
                      nuri_engine nuri_appcore nuri_bridge)
target_compile_definitions(nuripae PRIVATE NURI_RESOURCE_DIR="${NURI_RESOURCE_DIR}")
set_target_properties(nuripae PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
