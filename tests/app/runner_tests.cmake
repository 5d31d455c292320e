# The headless runner and the command line, driven through the real program
# (and, for comparison, through the runner's in-process entry).
vx_add_game_test(vx_runner_test ${CMAKE_CURRENT_LIST_DIR}/runner_test.cpp)
target_link_libraries(vx_runner_test PRIVATE vx_runner)
target_compile_definitions(vx_runner_test PRIVATE
  VX_BINARY="$<TARGET_FILE:velorix>" VX_VERSION="${PROJECT_VERSION}"
  VX_HEADLESS_MANUAL="${CMAKE_SOURCE_DIR}/docs/headless.md")
add_dependencies(vx_runner_test velorix)
