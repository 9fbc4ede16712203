target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChatConfig.h
  ${CMAKE_CURRENT_LIST_DIR}/ChatViewMediator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IChatView.h
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChatView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/ChatViewBase.qml
)
