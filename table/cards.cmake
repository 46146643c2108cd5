# The card view: building and laying out the cards, and their timed motions.
target_sources(nuri_table PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CNodeCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CNodeCard_motion.cpp)
