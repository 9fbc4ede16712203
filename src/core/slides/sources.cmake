# The slide renderer needs QtGui (QPainter), so it lives in qv_ui although it sits beside core.
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SwfSlideRenderer.cpp
)
target_link_libraries(qv_ui PUBLIC qv_swf)
