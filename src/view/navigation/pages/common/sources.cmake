target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IMenuButtonsView.h
  ${CMAKE_CURRENT_LIST_DIR}/IPushToTalkButton.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBadges.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuButtonsViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuButtonsViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MenuButtonsView.h
  ${CMAKE_CURRENT_LIST_DIR}/PushToTalkButton.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoView.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftwarePicture.h
  ${CMAKE_CURRENT_LIST_DIR}/SoftwarePicture.cpp
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/MenuButtons.qml
  ${CMAKE_CURRENT_LIST_DIR}/PageActionButton.qml
  ${CMAKE_CURRENT_LIST_DIR}/PageMessage.qml
)
