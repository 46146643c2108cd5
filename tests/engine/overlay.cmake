# The director's overlay slot: input order, ticking, drawing and lifetime across scene changes.
nuri_add_test(nuri_engine_overlay ${CMAKE_CURRENT_LIST_DIR}/OverlayTest.cpp LIBS nuri_engine)
