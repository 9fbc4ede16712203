# Adds every direct sub-folder that holds a CMakeLists.txt, in name order.
function(qv_add_subdirs)
  file(GLOB _children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _children)
  foreach(_c IN LISTS _children)
    get_filename_component(_d ${_c} DIRECTORY)
    add_subdirectory(${_d})
  endforeach()
endfunction()

# Adds a GoogleTest executable and registers its cases with CTest.
# qv_add_gtest(NAME SOURCES... LIBS ... [LABELS ...] [ENV ...])
function(qv_add_gtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(_env "QT_QPA_PLATFORM=offscreen" "QV_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "QV_BINARY_DIR=${PROJECT_BINARY_DIR}" ${T_ENV})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
endfunction()
