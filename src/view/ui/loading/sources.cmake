target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoadingScreen.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/LoadingScreenBase.qml
)
