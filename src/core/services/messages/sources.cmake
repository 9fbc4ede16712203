target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ServerMessage.cpp
)
