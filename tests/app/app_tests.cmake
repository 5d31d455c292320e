vx_add_game_test(vx_startup_test ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp)
