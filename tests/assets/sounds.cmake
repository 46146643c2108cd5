# The generated sounds and font: decoded in-process with libmpg123 and FreeType.
pkg_check_modules(NURI_SND_MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(NURI_SND_FT REQUIRED IMPORTED_TARGET freetype2)
nuri_add_test(assets_sounds_test
    ${CMAKE_CURRENT_LIST_DIR}/SoundFilesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundGenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontFileTest.cpp
    LIBS nuri_assetgen_sounds PkgConfig::NURI_SND_MPG123 PkgConfig::NURI_SND_FT)
