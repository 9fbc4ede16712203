# The local store and the camera profiles belong to the session model (QtCore only).
target_sources(qv_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoProfileManager.cpp
)
