# --zoom and the added keys through the headless runner.
vx_add_game_test(vx_comfort_test ${CMAKE_CURRENT_LIST_DIR}/comfort_test.cpp)
target_link_libraries(vx_comfort_test PRIVATE vx_runner)
