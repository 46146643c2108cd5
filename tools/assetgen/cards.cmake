# The card atlas: its drawing lives in a library of its own so the asset tests can render the
# sheet in-process as well as the generator.
pkg_check_modules(NURI_CARDART_DEPS REQUIRED IMPORTED_TARGET cairo cairo-ft freetype2)
add_library(nuri_cardart STATIC
    ${CMAKE_CURRENT_LIST_DIR}/cards/CardArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cards/CardFace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cards/CardMotif_creatures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cards/CardMotif_plants.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cards/CardMotif_things.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cards/CardPen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cards/CardPieces.cpp)
target_link_libraries(nuri_cardart PUBLIC PkgConfig::NURI_CARDART_DEPS nuri_appcore)
if(TARGET nuri-assetgen)
  target_link_libraries(nuri-assetgen PRIVATE nuri_cardart)
endif()
