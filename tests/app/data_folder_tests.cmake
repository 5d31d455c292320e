# Where the game's data is found, and the game loading from there.
vx_add_game_test(vx_data_folder_test ${CMAKE_CURRENT_LIST_DIR}/data_folder_test.cpp)
target_link_libraries(vx_data_folder_test PRIVATE vx_runner)
