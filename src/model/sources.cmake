target_sources(qv_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UserUISession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConferenceParameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/User.h
  ${CMAKE_CURRENT_LIST_DIR}/UserList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserSession.cpp
)
