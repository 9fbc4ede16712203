target_sources(qv_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CursorIndicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Presentation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresentationList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Slide.cpp
)
