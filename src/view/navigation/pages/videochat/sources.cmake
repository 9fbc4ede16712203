target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IVideoChatView.h
  ${CMAKE_CURRENT_LIST_DIR}/UserStreamName.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoStreamsItemRenderer.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoChatViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoChatViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VideoChatView.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoChatView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoChatVideoView.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoChatVideoView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoStreamsModel.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/VideoChatViewBase.qml
  ${CMAKE_CURRENT_LIST_DIR}/VideoCaptionParts.qml
  ${CMAKE_CURRENT_LIST_DIR}/VideoStreamsList.qml
)
