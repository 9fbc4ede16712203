target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RootSingletons.h
  ${CMAKE_CURRENT_LIST_DIR}/RootSingletons.cpp
)
