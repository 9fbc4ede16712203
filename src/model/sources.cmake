target_sources(qv_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UserUISession.cpp
)
