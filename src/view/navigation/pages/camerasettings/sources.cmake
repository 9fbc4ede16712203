target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraPreviewGeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraSettingsButton.h
  ${CMAKE_CURRENT_LIST_DIR}/cameraprofiles/CameraProfilesList.h
  ${CMAKE_CURRENT_LIST_DIR}/ICameraSettingsView.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraSettingsViewMediator.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraSettingsViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraSettingsView.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraPreview.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraPreview.cpp
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/CameraSettingsViewBase.qml
  ${CMAKE_CURRENT_LIST_DIR}/cameraprofiles/CameraProfileItemRenderer.qml
)
