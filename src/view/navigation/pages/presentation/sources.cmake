target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PresentationView.h
  ${CMAKE_CURRENT_LIST_DIR}/PresentationView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlidePicture.h
  ${CMAKE_CURRENT_LIST_DIR}/SlidePicture.cpp
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/PresentationViewBase.qml
)
