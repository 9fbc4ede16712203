target_sources(qv_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Annotation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextAnnotation.cpp
)
