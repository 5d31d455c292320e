# Tests for the layout data; include() this from the tests' CMakeLists.
add_executable(vx_layout_test ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp)
target_link_libraries(vx_layout_test PRIVATE vx_core GTest::gtest_main)
target_compile_features(vx_layout_test PRIVATE cxx_std_20)
include(GoogleTest)
vx_discover_tests(vx_layout_test)
