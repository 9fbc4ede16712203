# The local camera and its publishing: the camera interface, the synthetic test-pattern camera,
# the encoder on libavcodec (H.264 through libx264, Sorenson H.263 as the fallback) and the
# publisher that encodes off the UI thread.
target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VideoFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/Camera.h
  ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ICameraDevices.h
  ${CMAKE_CURRENT_LIST_DIR}/SyntheticCamera.h
  ${CMAKE_CURRENT_LIST_DIR}/SyntheticCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EncoderSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/EncoderSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoEncoder.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoEncoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraPublisher.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraPublisher.cpp
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QV_CAMERA_AV REQUIRED IMPORTED_TARGET libavcodec libavutil libswscale)
target_link_libraries(qv_core PRIVATE PkgConfig::QV_CAMERA_AV)
# The device's cameras through Qt Multimedia, with the application root.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QtCameraDevices.h
  ${CMAKE_CURRENT_LIST_DIR}/QtCameraDevices.cpp
)
target_link_libraries(qv_ui PUBLIC Qt6::Multimedia)
