target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TestMeeting.cpp
)
# The debug build's test meeting: set by the builder, never committed.
set(QV_TEST_MEETING_URL "" CACHE STRING "Join address a debug build joins when started without a link")
if(QV_TEST_MEETING_URL)
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/TestMeeting.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "$<$<CONFIG:Debug>:QV_TEST_MEETING_URL=\"${QV_TEST_MEETING_URL}\">")
endif()
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoginPageView.h
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/LoginPageViewBase.qml
)
