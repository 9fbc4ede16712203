target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IRuntime.h
  ${CMAKE_CURRENT_LIST_DIR}/FakeRuntime.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraPosition.h
  ${CMAKE_CURRENT_LIST_DIR}/CustomRuntimeDPIProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/ILocalNotifications.h
  ${CMAKE_CURRENT_LIST_DIR}/FakeLocalNotifications.h
  ${CMAKE_CURRENT_LIST_DIR}/InvocationChannel.h
  ${CMAKE_CURRENT_LIST_DIR}/InvocationChannel.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QtRuntime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtRuntime.h
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNotifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNotifications.h
)
# The device's audio for voice calls.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QtAudioDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtAudioDevices.h
)
target_link_libraries(qv_ui PRIVATE Qt6::Multimedia)
