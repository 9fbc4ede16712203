# Adds every direct sub-folder that holds a CMakeLists.txt, in name order.
function(qv_add_subdirs)
  file(GLOB _children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _children)
  foreach(_c IN LISTS _children)
    get_filename_component(_d ${_c} DIRECTORY)
    add_subdirectory(${_d})
  endforeach()
endfunction()

# Adds a GoogleTest executable and registers it with CTest.
# qv_add_gtest(NAME SOURCES... LIBS ... [GUI] [PRIVATE_NETWORK] [LABELS ...] [ENV ...] [TIMEOUT s])
# Every test runs under the one main() of tests/support (TestMain.cpp) inside a QCoreApplication
# and links the test support (waits, paths, free ports, the fake servers' launchers).
# GUI: a QGuiApplication on the offscreen platform instead, for tests that paint or load QML.
# PRIVATE_NETWORK: the test re-runs itself in a network namespace of its own (fixed ports).
function(qv_add_gtest name)
  cmake_parse_arguments(T "GUI;PRIVATE_NETWORK;OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  if(T_OWN_MAIN)
    message(FATAL_ERROR "${name}: tests share the main() of tests/support; ask for GUI (a QGuiApplication) "
                        "or PRIVATE_NETWORK (the namespace re-run) instead of OWN_MAIN")
  endif()
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} qv_test_support GTest::gtest)
  set(_gui 0)
  if(T_GUI)
    set(_gui 1)
    target_link_libraries(${name} PRIVATE Qt6::Gui)
  endif()
  set(_netns 0)
  if(T_PRIVATE_NETWORK)
    set(_netns 1)
  endif()
  # Read by TestMain.cpp only.
  target_compile_definitions(${name} PRIVATE QV_TEST_GUI=${_gui} QV_TEST_PRIVATE_NETWORK=${_netns})
  set(_env "QT_QPA_PLATFORM=offscreen" "QV_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "QV_BINARY_DIR=${PROJECT_BINARY_DIR}" ${T_ENV})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # One CTest test per executable: its cases show in its own output.
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# A libFuzzer target, run by CTest for a bounded time over its seed folder (if any).
# qv_add_fuzzer(NAME SOURCES ... LIBS ... [SECONDS n] [SEEDS dir])
function(qv_add_fuzzer name)
  cmake_parse_arguments(F "" "SECONDS;SEEDS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 30)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(_corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  file(MAKE_DIRECTORY ${_corpus})
  set(_args -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 ${_corpus})
  if(F_SEEDS)
    list(APPEND _args ${F_SEEDS})
  endif()
  add_test(NAME ${name} COMMAND ${name} ${_args})
  math(EXPR _timeout "${F_SECONDS} + 120")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${_timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()
