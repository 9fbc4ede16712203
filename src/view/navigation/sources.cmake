target_sources(qv_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IPagesNavigatorView.h
  ${CMAKE_CURRENT_LIST_DIR}/PageTransition.h
  ${CMAKE_CURRENT_LIST_DIR}/IPaneNavigator.h
  ${CMAKE_CURRENT_LIST_DIR}/INavigationButton.h
  ${CMAKE_CURRENT_LIST_DIR}/PagesNavigatorViewMediator.cpp
)
target_sources(qv_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PageComponents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesNavigatorView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationButton.h
  ${CMAKE_CURRENT_LIST_DIR}/PaneNavigator.h
  ${CMAKE_CURRENT_LIST_DIR}/PaneNavigator.cpp
)
qv_add_qml(
  ${CMAKE_CURRENT_LIST_DIR}/SplitPane.qml
)
