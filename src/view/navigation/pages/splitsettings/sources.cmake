target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SplitViewEvent.h
  ${CMAKE_CURRENT_LIST_DIR}/ISplitSettingsView.h
  ${CMAKE_CURRENT_LIST_DIR}/SplitSettingsViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/SplitSettingsViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SplitSettingsView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/SplitSettingsViewBase.qml
)
