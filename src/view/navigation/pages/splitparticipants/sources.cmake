target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ISplitParticipantsView.h
  ${CMAKE_CURRENT_LIST_DIR}/SplitParticipantsViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/SplitParticipantsViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SplitParticipantsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/SplitParticipantsViewBase.qml
)
