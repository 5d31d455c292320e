# The two music tracks and the sound button.
vx_add_game_test(vx_music_test ${CMAKE_CURRENT_LIST_DIR}/music_test.cpp)
