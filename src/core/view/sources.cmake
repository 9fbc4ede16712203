# The base of every view interface, which the mediators see.
target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IView.h
  ${CMAKE_CURRENT_LIST_DIR}/PageButton.h
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ViewItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoTabView.h
)
