target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/XmlReply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JoinService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApiService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfilesService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnterService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UsersService.cpp
)
