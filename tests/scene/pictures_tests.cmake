# Tests for the picture library; include() this from the tests' CMakeLists.
add_executable(vx_pictures_test ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp)
target_link_libraries(vx_pictures_test PRIVATE vx_pictures vx_bitmap_art GTest::gtest_main)
target_compile_features(vx_pictures_test PRIVATE cxx_std_20)
include(GoogleTest)
vx_discover_tests(vx_pictures_test)
