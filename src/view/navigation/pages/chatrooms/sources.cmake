target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChatListRow.h
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsViewBase.qml
)
