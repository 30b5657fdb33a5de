# ornvik_test(NAME SOURCES... LIBS ... [DISPLAY] [SERIAL])
# A GoogleTest executable registered with CTest. DISPLAY marks tests that need an X display:
# they run under xvfb-run from scripts/test, and offscreen otherwise. SERIAL tests run alone, for those
# that read back the screen, which another test's window could cover.
function(ornvik_test name)
  cmake_parse_arguments(T "DISPLAY;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ornvik_testmain GTest::gtest GTest::gmock)
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(T_DISPLAY)
    set(props LABELS display)
  endif()
  if(T_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# The build tree as an installation: what a program loads or starts by name lies beside it. Linked once
# every folder has made its targets.
function(ornvik_link_runtime program)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL ornvik_link_runtime_now ${program})")
endfunction()
function(ornvik_link_runtime_now program)
  set(links)
  set(depends)
  foreach(target cmmsim platform_pmac controls_stagera_clientlib controls_chart)
    if(TARGET ${target})
      list(APPEND links COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${target}>
                                $<TARGET_FILE_DIR:${program}>/$<TARGET_FILE_NAME:${target}>)
      list(APPEND depends ${target})
    endif()
  endforeach()
  add_custom_target(${program}_runtime ALL ${links} VERBATIM)
  add_dependencies(${program}_runtime ${program} ${depends})
endfunction()
