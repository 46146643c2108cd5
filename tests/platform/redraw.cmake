# What the window host compares to skip drawing a frame that would show the same picture.
nuri_add_test(host_frame_signature ${CMAKE_CURRENT_LIST_DIR}/FrameSignatureTest.cpp LIBS nuri_host)
