target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ConnectCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadSlideCommand.cpp
)
