target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UsersMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UsersMessageReceiver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UsersMessageSender.cpp
)
