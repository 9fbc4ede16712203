target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ISplitChatView.h
  ${CMAKE_CURRENT_LIST_DIR}/SplitChatViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/SplitChatViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SplitChatView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/SplitChatViewBase.qml
)
