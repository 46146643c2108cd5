# The card view: its layout rules, the table it builds and every card motion on the virtual
# clock. Screenshots of the deal, a play in flight and a capture go to the build tree's shots/.
nuri_add_test(table_cards_tests
    ${CMAKE_CURRENT_LIST_DIR}/../rules/RulesFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CNodeCardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardMotionTest.cpp
    LIBS nuri_table)
target_compile_definitions(table_cards_tests PRIVATE NURI_SHOT_DIR="${CMAKE_BINARY_DIR}/shots")
