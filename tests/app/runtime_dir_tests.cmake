# The private runtime folder, alone and through the real program.
add_executable(vx_runtime_dir_test ${CMAKE_CURRENT_LIST_DIR}/runtime_dir_test.cpp)
target_link_libraries(vx_runtime_dir_test PRIVATE vx_runtime_dir GTest::gtest_main)
target_compile_definitions(vx_runtime_dir_test PRIVATE VX_BINARY="$<TARGET_FILE:velorix>" VX_GAME_DIR="${VX_GAME_DIR}")
add_dependencies(vx_runtime_dir_test velorix)
vx_discover_tests(vx_runtime_dir_test PROPERTIES TIMEOUT 120)
