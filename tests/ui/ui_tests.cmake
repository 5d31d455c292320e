vx_add_game_test(vx_ui_test
  ${CMAKE_CURRENT_LIST_DIR}/scheduler_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bounded_file_test.cpp)
vx_add_game_test(vx_player_keys_test ${CMAKE_CURRENT_LIST_DIR}/player_keys_test.cpp)
vx_add_game_test(vx_player_settings_test ${CMAKE_CURRENT_LIST_DIR}/player_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zoom_test.cpp ${CMAKE_CURRENT_LIST_DIR}/platform_choice_test.cpp)
