# The moving obstacles, the crowd and the fountain spray; whole runs end to end.
vx_add_game_test(vx_obstacles_test
  ${CMAKE_CURRENT_LIST_DIR}/obstacles_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fountain_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_test.cpp)

# Not a test: drives whole runs to find the scripts of e2e_test.cpp.
add_executable(vx_route_finder ${CMAKE_CURRENT_LIST_DIR}/route_finder.cpp)
target_link_libraries(vx_route_finder PRIVATE vx_test_support)
