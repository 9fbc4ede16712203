target_sources(qv_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatTextSanitiser.cpp
)
