target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ShellPart.h
  ${CMAKE_CURRENT_LIST_DIR}/IMain.h
  ${CMAKE_CURRENT_LIST_DIR}/MainParts.h
  ${CMAKE_CURRENT_LIST_DIR}/MainParts.cpp
)
