target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BaseConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultConnectionCallback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeskshareConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorviaConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharingConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareCameraSignal.h
  ${CMAKE_CURRENT_LIST_DIR}/VoiceConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VoiceStreamManager.cpp
)
# Every server link is an RTMP connection of our own library.
target_link_libraries(qv_core PUBLIC qv_rtmp qv_audio)
