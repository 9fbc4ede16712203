target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IProfileView.h
  ${CMAKE_CURRENT_LIST_DIR}/ProfileViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/ProfileViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProfileView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/ProfileViewBase.qml
)
