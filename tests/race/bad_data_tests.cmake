# Broken picture files through the game's own loading paths.
vx_add_game_test(vx_bad_data_test ${CMAKE_CURRENT_LIST_DIR}/bad_data_test.cpp)
