# Tests for the vx_synth music tool; include() this from the tests' CMakeLists.
include(GoogleTest)

add_executable(vx_synth_test ${CMAKE_CURRENT_LIST_DIR}/synth_test.cpp)
target_link_libraries(vx_synth_test PRIVATE vx_synth_core GTest::gtest_main)
target_compile_definitions(vx_synth_test PRIVATE
    VX_SYNTH_EXE="$<TARGET_FILE:vx_synth>"
    VX_SCORES_DIR="${CMAKE_CURRENT_LIST_DIR}/../../tools/synth/scores")
add_dependencies(vx_synth_test vx_synth)
vx_discover_tests(vx_synth_test PROPERTIES TIMEOUT 60)
