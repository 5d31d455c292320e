# The moving obstacles, the crowd and the fountain spray; whole runs end to end.
vx_add_game_test(vx_obstacles_test
  ${CMAKE_CURRENT_LIST_DIR}/obstacles_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fountain_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_test.cpp)
