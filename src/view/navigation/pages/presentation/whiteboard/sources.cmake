target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DrawingLayer.h
  ${CMAKE_CURRENT_LIST_DIR}/DrawingLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameScheduler.h
  ${CMAKE_CURRENT_LIST_DIR}/WhiteboardCanvas.h
  ${CMAKE_CURRENT_LIST_DIR}/WhiteboardCanvas.cpp
)
