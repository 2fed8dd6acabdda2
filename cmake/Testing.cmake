find_package(GTest REQUIRED)
include(GoogleTest)

# orvel_add_test(name SOURCES ... [LIBS ...] [LABELS ...] [JUCE])
# JUCE: the test links the shared code and runs under a main that starts the
# framework's message manager; otherwise it is plain C++ with GoogleTest's main.
function(orvel_add_test name)
    cmake_parse_arguments(T "JUCE" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name})
    orvel_sources(${name} ${T_SOURCES})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    if(T_JUCE)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/JuceTestMain.cpp"
            "${PROJECT_SOURCE_DIR}/tests/support/PlainValues.cpp")
        target_link_libraries(${name} PRIVATE orvel_shared ${T_LIBS} GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300)
endfunction()
