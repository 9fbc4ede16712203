target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IParticipantsView.h
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantsViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantItemRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantsListModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantsViewMediator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guests/GuestsListModel.h
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantsViewBase.qml
  ${CMAKE_CURRENT_LIST_DIR}/ParticipantsList.qml
  ${CMAKE_CURRENT_LIST_DIR}/guests/GuestsList.qml
)
