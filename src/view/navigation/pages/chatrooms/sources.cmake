target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChatListRow.h
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsConfig.h
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsItemRenderer.h
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsViewMediator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IChatRoomsView.h
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/ChatRoomsViewBase.qml
)
