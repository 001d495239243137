# korvel_add_test(<name> <source> [LIBRARIES <lib>...])
# One executable per test file, run offscreen with its own settings and runtime folders, so
# no test ever touches the user's files.
function(korvel_add_test name source)
  cmake_parse_arguments(TEST "" "" "LIBRARIES" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE korvel_testsupport Qt6::Test ${TEST_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home}/runtime)
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/runtime;KORVEL_BINARY=$<TARGET_FILE:korvel>")
endfunction()
