target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IUserDetaisView.h
  ${CMAKE_CURRENT_LIST_DIR}/UserDetaisViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/UserDetaisContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserDetaisViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UserDetaisView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/UserDetaisViewBase.qml
)
