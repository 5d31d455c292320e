# The moving obstacles, the crowd and the fountain spray; whole runs end to end.
vx_add_game_test(vx_obstacles_test
  ${CMAKE_CURRENT_LIST_DIR}/obstacles_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fountain_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_test.cpp)
# The whole runs are runner scripts in routes/ (made by tools/route_finder).
target_link_libraries(vx_obstacles_test PRIVATE vx_runner)
target_compile_definitions(vx_obstacles_test PRIVATE VX_ROUTES_DIR="${CMAKE_CURRENT_LIST_DIR}/routes")
