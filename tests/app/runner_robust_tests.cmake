# The headless runner under bad input: script paths that are no readable
# file, output that cannot be written, the limits of wait and key, odd bytes
# in messages, and the bounded sound record.
vx_add_game_test(vx_runner_robust_test ${CMAKE_CURRENT_LIST_DIR}/runner_robust_test.cpp)
target_link_libraries(vx_runner_robust_test PRIVATE vx_runner)
target_compile_definitions(vx_runner_robust_test PRIVATE VX_BINARY="$<TARGET_FILE:velorix>")
add_dependencies(vx_runner_robust_test velorix)
