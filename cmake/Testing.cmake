find_package(GTest REQUIRED)
include(GoogleTest)

# orvel_add_test(name SOURCES ... [LIBS ...] [LABELS ...] [JUCE | DISPLAY] [SERIAL])
# JUCE: the test links the shared code and runs under a main that starts the
# framework's message manager; otherwise it is plain C++ with GoogleTest's main.
# DISPLAY: as JUCE, for tests that show editors in windows and drive them through
# their peers: it links the stand-in host, needs an X display (the test script runs
# ctest under xvfb-run) and carries the label "display"; like SERIAL, each runs alone.
# SERIAL: each test runs with no other test beside it: tests that need the display's
# keyboard focus or an open popup menu, which another test's window would take.
function(orvel_add_test name)
    cmake_parse_arguments(T "JUCE;DISPLAY;SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name})
    orvel_sources(${name} ${T_SOURCES})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    if(T_DISPLAY)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/DisplayTestMain.cpp"
            "${PROJECT_SOURCE_DIR}/tests/support/PlainValues.cpp")
        target_link_libraries(${name} PRIVATE orvel_shared orvel_host ${T_LIBS} GTest::gtest GTest::gmock)
        list(APPEND T_LABELS display)
    elseif(T_JUCE)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/JuceTestMain.cpp"
            "${PROJECT_SOURCE_DIR}/tests/support/PlainValues.cpp")
        target_link_libraries(${name} PRIVATE orvel_shared ${T_LIBS} GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    endif()
    # An empty LABELS value would swallow the next property's name.
    set(properties TIMEOUT 300)
    # Windows of tests running side by side on one X server take each other's
    # pointer and focus: display tests run alone.
    if(T_SERIAL OR T_DISPLAY)
        list(APPEND properties RUN_SERIAL TRUE)
    endif()
    if(T_LABELS)
        list(APPEND properties LABELS "${T_LABELS}")
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
