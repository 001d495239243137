# korvel_add_test(<name> <source> [X11] [WINDOW_MANAGER] [LIBRARIES <lib>...])
# One executable per test file, run offscreen with its own settings and runtime folders, so
# no test ever touches the user's files. X11 marks a test whose behaviour depends on what a
# real X server delivers (keyboard layouts, lock keys, key symbols with Shift): it runs on an
# Xvfb of its own (tools/with-xvfb.sh), on the xcb platform, and drives input with xdotool.
# WINDOW_MANAGER marks one whose behaviour depends on a window manager (frames, sizes,
# positions): it runs twice on Xvfb, as <name> without one and as <name>_openbox under
# openbox, which the test sees as KORVEL_WINDOW_MANAGER=openbox.
function(korvel_add_test name source)
  cmake_parse_arguments(TEST "X11;WINDOW_MANAGER" "" "LIBRARIES" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE korvel_testsupport Qt6::Test ${TEST_LIBRARIES})
  if(TEST_X11 OR TEST_WINDOW_MANAGER)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/with-xvfb.sh $<TARGET_FILE:${name}>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform offscreen)
  endif()
  set(tests ${name})
  if(TEST_WINDOW_MANAGER)
    add_test(NAME ${name}_openbox COMMAND ${PROJECT_SOURCE_DIR}/tools/with-xvfb.sh --window-manager $<TARGET_FILE:${name}>)
    list(APPEND tests ${name}_openbox)
  endif()
  foreach(test ${tests})
    set(home ${CMAKE_BINARY_DIR}/test-home/${test})
    file(MAKE_DIRECTORY ${home}/runtime)
    set_tests_properties(${test} PROPERTIES
      TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_STATE_HOME=${home}/state;XDG_RUNTIME_DIR=${home}/runtime;KORVEL_BINARY=$<TARGET_FILE:korvel>")
  endforeach()
endfunction()
