target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PageButtonType.h
  ${CMAKE_CURRENT_LIST_DIR}/SkinnableButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinnableButton.h
)
