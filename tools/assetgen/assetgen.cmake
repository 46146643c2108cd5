# nuri-assetgen: draws every picture sheet, writes the sounds and the font, and a contact sheet
# for people to review the art. The card art (cards.cmake) and the sounds (sounds.cmake) bring
# their own libraries into the same program; this file comes first in the include order.
# GLOBAL so the asset tests can decode pictures with the same libraries.
pkg_check_modules(NURI_CAIRO REQUIRED IMPORTED_TARGET GLOBAL cairo cairo-ft freetype2)
find_package(JPEG REQUIRED)

file(GLOB nuri_assetgen_draw CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/draw/*.cpp)
file(GLOB nuri_assetgen_sheets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sheets/*.cpp)
file(GLOB nuri_assetgen_manifest CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/manifest/*.cpp)

# Everything but main() lives in a library so the asset tests can read the manifest and
# decode pictures in-process.
add_library(nuri_assetgen_core STATIC
    ${nuri_assetgen_draw}
    ${nuri_assetgen_sheets}
    ${nuri_assetgen_manifest})
target_link_libraries(nuri_assetgen_core PUBLIC nuri_appcore PkgConfig::NURI_CAIRO JPEG::JPEG
    Threads::Threads)

# The card art and the sounds come from their own files; until those are in the tree the
# program still links, it just has nothing to write for them.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/cards.cmake)
  target_compile_definitions(nuri_assetgen_core PUBLIC NURI_HAVE_CARD_ART=1)
  target_link_libraries(nuri_assetgen_core PUBLIC nuri_cardart)
endif()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/sounds.cmake)
  target_compile_definitions(nuri_assetgen_core PUBLIC NURI_HAVE_SOUNDS=1)
  target_link_libraries(nuri_assetgen_core PUBLIC nuri_assetgen_sounds)
endif()

add_executable(nuri-assetgen ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(nuri-assetgen PRIVATE nuri_assetgen_core)

# Build steps. Each writes a stamp so nothing is regenerated when nothing changed. A step
# depends on the sources that shape its output, not on the program file, so changing a picture
# does not redo the sounds; the program is ordered before the steps by target dependencies.
if(NURI_BUILD_ASSETS)
  set(nuri_stamps ${CMAKE_BINARY_DIR}/assetgen-stamps)
  file(GLOB_RECURSE nuri_picture_sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/draw/*
      ${CMAKE_CURRENT_SOURCE_DIR}/manifest/*
      ${CMAKE_CURRENT_SOURCE_DIR}/sheets/*
      ${CMAKE_CURRENT_SOURCE_DIR}/cards/*)
  file(GLOB_RECURSE nuri_sound_sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/manifest/Cell.h
      ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*)

  # Each step makes the stamp folder itself: Ninja makes the folders of a command's outputs,
  # Make does not.
  # Besides its stamp each step names one file it writes, so deleting the resource folder
  # brings the step back even though the stamps are still there.
  add_custom_command(OUTPUT ${nuri_stamps}/images.stamp ${NURI_RESOURCE_DIR}/pzImage/menu/main_bg.jpg
      COMMAND $<TARGET_FILE:nuri-assetgen> images ${NURI_RESOURCE_DIR}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${nuri_stamps}
      COMMAND ${CMAKE_COMMAND} -E touch ${nuri_stamps}/images.stamp
      DEPENDS ${nuri_picture_sources}
      COMMENT "Drawing the picture sheets"
      VERBATIM)
  add_custom_command(OUTPUT ${nuri_stamps}/sounds.stamp ${NURI_RESOURCE_DIR}/sounds/bgm.mp3
      COMMAND $<TARGET_FILE:nuri-assetgen> sounds ${NURI_RESOURCE_DIR}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${nuri_stamps}
      COMMAND ${CMAKE_COMMAND} -E touch ${nuri_stamps}/sounds.stamp
      DEPENDS ${nuri_sound_sources}
      COMMENT "Writing the sounds"
      VERBATIM)
  add_custom_command(OUTPUT ${nuri_stamps}/font.stamp ${NURI_RESOURCE_DIR}/font/font.ttf
      COMMAND $<TARGET_FILE:nuri-assetgen> font ${NURI_RESOURCE_DIR}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${nuri_stamps}
      COMMAND ${CMAKE_COMMAND} -E touch ${nuri_stamps}/font.stamp
      DEPENDS ${nuri_sound_sources}
      COMMENT "Copying the font"
      VERBATIM)
  add_custom_command(OUTPUT ${NURI_RESOURCE_DIR}/../contact_sheet.png
      COMMAND $<TARGET_FILE:nuri-assetgen> contact ${NURI_RESOURCE_DIR}
              ${NURI_RESOURCE_DIR}/../contact_sheet.png
      DEPENDS ${nuri_stamps}/images.stamp
      COMMENT "Laying out the contact sheet"
      VERBATIM)

  add_custom_target(nuri-resources ALL DEPENDS
      ${nuri_stamps}/images.stamp
      ${nuri_stamps}/sounds.stamp
      ${nuri_stamps}/font.stamp
      ${NURI_RESOURCE_DIR}/../contact_sheet.png)
  add_dependencies(nuri-resources nuri-assetgen)
endif()
