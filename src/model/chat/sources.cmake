target_sources(qv_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChatMessageVO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatMessages.h
  ${CMAKE_CURRENT_LIST_DIR}/ChatMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatMessagesSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivateChatList.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivateChatList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivateChatMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivateChatMessage.cpp
)
