# The screens: intro, menu and navigation, codes panel, options panel.
vx_add_game_test(vx_screens_test
  ${CMAKE_CURRENT_LIST_DIR}/intro_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/codes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp)
