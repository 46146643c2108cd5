# The picture sheets against the manifest, and the generator run as the build runs it.
nuri_add_test(assets_sheets_test
    ${CMAKE_CURRENT_LIST_DIR}/SheetFilesTest.cpp
    LIBS nuri_assetgen_core)

nuri_add_test(assets_generator_test
    ${CMAKE_CURRENT_LIST_DIR}/GeneratorRunTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageFileTest.cpp
    LIBS nuri_assetgen_core)
target_compile_definitions(assets_generator_test PRIVATE
    NURI_ASSETGEN="$<TARGET_FILE:nuri-assetgen>")
add_dependencies(assets_generator_test nuri-assetgen)
