target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsParts.h
  ${CMAKE_CURRENT_LIST_DIR}/IAudioSettingsView.h
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsViewBase.qml
)
