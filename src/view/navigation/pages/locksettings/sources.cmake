target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SwitchPart.h
  ${CMAKE_CURRENT_LIST_DIR}/ILockSettingsView.h
  ${CMAKE_CURRENT_LIST_DIR}/LockSettingsViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/LockSettingsViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LockSettingsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/LockSettingsViewBase.qml
)
