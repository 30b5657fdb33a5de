# ornvik_test(NAME SOURCES... LIBS ... [DISPLAY])
# A GoogleTest executable registered with CTest. DISPLAY marks tests that need an X display:
# they run under xvfb-run from scripts/test, and offscreen otherwise.
function(ornvik_test name)
  cmake_parse_arguments(T "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ornvik_testmain GTest::gtest GTest::gmock)
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(T_DISPLAY)
    set(props LABELS display)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
