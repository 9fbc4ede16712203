target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/URLParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/URLFetcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserAgent.cpp
)
