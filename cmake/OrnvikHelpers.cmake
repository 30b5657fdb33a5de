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
  foreach(target cmmsim platform_pmac platform_laser controls_stagera_clientlib controls_chart controls_orntracker)
    if(TARGET ${target})
      list(APPEND links COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${target}>
                                $<TARGET_FILE_DIR:${program}>/$<TARGET_FILE_NAME:${target}>)
      list(APPEND depends ${target})
    endif()
  endforeach()
  add_custom_target(${program}_runtime ALL ${links} VERBATIM)
  add_dependencies(${program}_runtime ${program} ${depends})
endfunction()

# ornvik_benchmark(NAME SOURCES... LIBS ... [GUI_MAIN | OWN_MAIN] [DISPLAY])
# A Google Benchmark executable. With the tests on, CTest runs it once with the least time (label bench),
# so that a benchmark that crashes or fails its set-up fails the tests; no time is asserted. GUI_MAIN: the
# main of bench/support, with Qt's application (guibench.h); OWN_MAIN: the sources hold main(). DISPLAY: it
# needs an X display with OpenGL, so it runs under xvfb-run.
function(ornvik_benchmark name)
  cmake_parse_arguments(B "GUI_MAIN;OWN_MAIN;DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  if(B_GUI_MAIN)
    target_link_libraries(${name} PRIVATE ${B_LIBS} ornvik_benchmain_gui)
  elseif(B_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  else()
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  endif()
  if(ORNVIK_TESTS)
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.000001)
    ornvik_benchmark_properties(${name} ${B_DISPLAY})
  endif()
endfunction()

# A benchmark run as a test: a skipped benchmark (SkipWithError) fails it as a crash does.
function(ornvik_benchmark_properties test display)
  set(labels bench)
  set(props FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
  if(display)
    list(APPEND labels display)
  else()
    list(APPEND props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${test} PROPERTIES LABELS "${labels}" ${props})
endfunction()
