target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MoodList.h
  ${CMAKE_CURRENT_LIST_DIR}/IStatusView.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StatusView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/StatusViewBase.qml
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemRenderer.qml
)
