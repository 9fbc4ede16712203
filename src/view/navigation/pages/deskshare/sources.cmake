target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesksharePointer.h
  ${CMAKE_CURRENT_LIST_DIR}/DeskshareView.h
  ${CMAKE_CURRENT_LIST_DIR}/DeskshareView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeskshareVideoView.h
  ${CMAKE_CURRENT_LIST_DIR}/DeskshareVideoView.cpp
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/DeskshareViewBase.qml
)
