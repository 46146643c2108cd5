# The sounds and the font: a library of its own so the asset tests can call it directly;
# nuri-assetgen links it for its "sounds" and "font" subcommands.
add_library(nuri_assetgen_sounds STATIC
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Biquad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Dsp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Effects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Mp3Writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Music.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Reverb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/RunTool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/SoundGen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/SoundTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Synth.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds/Voice.cpp
)
target_link_libraries(nuri_assetgen_sounds PUBLIC nuri_appcore Threads::Threads)

if(TARGET nuri-assetgen)
  target_link_libraries(nuri-assetgen PRIVATE nuri_assetgen_sounds)
endif()
