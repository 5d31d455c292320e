# The game clock, pause, recording, replay and the kept best runs.
vx_add_game_test(vx_clock_test
  ${CMAKE_CURRENT_LIST_DIR}/game_time_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_test.cpp)
target_link_libraries(vx_clock_test PRIVATE vx_record)
