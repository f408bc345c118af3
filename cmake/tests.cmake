# Each folder of tests/ becomes one program, and each script in tests/journeys/ one test.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

sources_under(support_sources tests/support tools/player)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests tools)
target_link_libraries(test_support PUBLIC scenes GTest::gtest)
target_precompile_headers(test_support PRIVATE ${COMMON_HEADERS} <gtest/gtest.h>)

program(hearthwall-bench FOLDERS tools/bench USES test_support device benchmark::benchmark_main)
program(hearthwall-read-box FOLDERS tools/read_box)

sources_under(test_sources tests)
set(test_folders "")
foreach(source ${test_sources})
    cmake_path(GET source PARENT_PATH folder)
    list(APPEND test_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES test_folders)
list(REMOVE_ITEM test_folders ${CMAKE_SOURCE_DIR}/tests/support)

foreach(folder ${test_folders})
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests ${folder})
    string(REPLACE "/" "_" name "test_${name}")
    file(GLOB sources ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support GTest::gtest_main)
    target_precompile_headers(${name} REUSE_FROM test_support)
    set(properties TIMEOUT 600)
    if(name MATCHES "^test_platform_(render|audio|window)$")
        target_link_libraries(${name} PRIVATE device)
        set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
        # The OpenGL driver is unloaded with memory in hand, which no suppression can then name.
        list(APPEND properties ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endforeach()

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.txt)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME journey.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/run_journey $<TARGET_FILE:hearthwall-drive> ${journey})
    set_tests_properties(journey.${name} PROPERTIES TIMEOUT 900)
endforeach()

# The short forms of the endurance trials, as trial:seed:count. tools/endurance/run is the long form.
program(hearthwall-endure FOLDERS tools/endurance USES test_support)
target_sources(test_endurance PRIVATE tools/endurance/battle_watch.cpp)
foreach(trial play:0:1500 play:1:1500 play:2:1500 play:3:1500 repeat:2:500 read:1:2000 launch:1:6 kill:1:20
        fault:1:24 once:1:8)
    string(REPLACE ":" ";" arguments ${trial})
    string(REGEX REPLACE ":([0-9]+):.*" "_\\1" name ${trial})
    add_test(NAME endurance.${name} COMMAND hearthwall-endure ${arguments})
    set_tests_properties(endurance.${name} PROPERTIES TIMEOUT 900)
endforeach()

# A short run of the fuzzers of the record reader and the database's value reader, which need clang's libFuzzer.
add_test(NAME endurance.fuzz COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz/run --runs 5000)
set_tests_properties(endurance.fuzz PROPERTIES TIMEOUT 900 ENVIRONMENT BUILD=${CMAKE_BINARY_DIR}/fuzz)

add_test(NAME layers COMMAND ${CMAKE_SOURCE_DIR}/tests/check_layers WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME unlinked_device COMMAND ${CMAKE_SOURCE_DIR}/tests/check_unlinked_device ${CMAKE_BINARY_DIR})

add_test(NAME real_window
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${CMAKE_SOURCE_DIR}/tests/click_window ${CMAKE_BINARY_DIR})
set_tests_properties(real_window PROPERTIES RUN_SERIAL ON TIMEOUT 300 ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
add_test(NAME end_beside_a_pipe
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${CMAKE_SOURCE_DIR}/tests/end_beside_a_pipe ${CMAKE_BINARY_DIR})
set_tests_properties(end_beside_a_pipe PROPERTIES RUN_SERIAL ON TIMEOUT 300 ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
add_test(NAME stop_at_launch
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${CMAKE_SOURCE_DIR}/tests/stop_at_launch ${CMAKE_BINARY_DIR})
set_tests_properties(stop_at_launch PROPERTIES TIMEOUT 120 ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
