target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RoomItemRenderer.h
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RecentRoomsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/RecentRoomsViewBase.qml
)
