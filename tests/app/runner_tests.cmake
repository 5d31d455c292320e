# The headless runner and the command line, driven through the real program
# (and, for comparison, through the runner's in-process entry).
file(GLOB VX_RUNNER_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/app/headless*.cpp ${CMAKE_SOURCE_DIR}/src/app/cli*.cpp)
vx_add_game_test(vx_runner_test ${CMAKE_CURRENT_LIST_DIR}/runner_test.cpp ${VX_RUNNER_TEST_SOURCES})
target_compile_definitions(vx_runner_test PRIVATE
  VX_BINARY="$<TARGET_FILE:velorix>" VX_VERSION="${PROJECT_VERSION}")
add_dependencies(vx_runner_test velorix)
