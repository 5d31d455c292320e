# The race handlers: set-up, drive, height and hazards, score, shortcuts and
# a whole training run driven by keys.
vx_add_game_test(vx_race_test
  ${CMAKE_CURRENT_LIST_DIR}/setup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drive_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/height_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcuts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/route_test.cpp
)
target_include_directories(vx_race_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
