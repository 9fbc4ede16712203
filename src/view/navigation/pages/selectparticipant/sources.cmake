target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ISelectParticipantView.h
  ${CMAKE_CURRENT_LIST_DIR}/SelectParticipantConfig.h
  ${CMAKE_CURRENT_LIST_DIR}/SelectParticipantList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectParticipantViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SelectParticipantView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/SelectParticipantViewBase.qml
)
