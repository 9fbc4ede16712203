target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IconRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconImage.h
  ${CMAKE_CURRENT_LIST_DIR}/IconRenderer.h
)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/MainshellStyle.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/MainshellStyle.qml
  ${CMAKE_CURRENT_LIST_DIR}/NavigationButtonSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/TopButtonSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/TopToolBarSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/PushToTalkBtnSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/VideoAudioSettingsBtnSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/UserSettingsParticipantBtnSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/SendMsgBtnSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/GuestResponseBtnSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/NewMessagesButtonSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/ProfileViewContainerSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/IconSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/QVALogoSkin.qml
  ${CMAKE_CURRENT_LIST_DIR}/RadioButtonSkin.qml
)
