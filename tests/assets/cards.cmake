# The card atlas, drawn in-process and decoded with cairo.
nuri_add_test(assets_cards_test ${CMAKE_CURRENT_LIST_DIR}/CardSheetTest.cpp LIBS nuri_cardart)
