# Seeded whole games folded into one pinned number: what the games do must not change when the
# rules are made faster. A binary of its own, since the runs continue from one another.
nuri_add_test(nuri_rules_golden_tests
    ${CMAKE_CURRENT_LIST_DIR}/GoldenGamesTest.cpp
    LIBS nuri_sim nuri_rules nuri_appcore)
