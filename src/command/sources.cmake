# Signals and their commands build into the protocol layer; most are headers only.
file(GLOB _qv_command_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.h)
target_sources(qv_core PRIVATE
  ${_qv_command_headers}
  ${CMAKE_CURRENT_LIST_DIR}/ConnectCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadSlideCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareCameraCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VoiceCallRequests.cpp
)
