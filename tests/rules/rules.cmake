# The rules: deck and floor, holdings and scores, every special event of a turn forced with a
# rigged deck, settlement, the computer, and whole seeded games under the invariants.
nuri_add_test(nuri_rules_tests
    ${CMAKE_CURRENT_LIST_DIR}/RulesFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CGameCardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CGamePlayerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TurnTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamesPropertyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DirectWriteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameValueTest.cpp
    LIBS nuri_sim nuri_rules nuri_appcore)
