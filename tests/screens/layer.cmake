# The layer base and the popup protocol on the headless engine with the virtual clock.
nuri_add_test(screens_layer ${CMAKE_CURRENT_LIST_DIR}/CHbLayerTest.cpp LIBS nuri_screens)
