find_package(Qt6 REQUIRED COMPONENTS Test)
vx_add_game_test(vx_view_test ${CMAKE_CURRENT_LIST_DIR}/view_test.cpp)
target_link_libraries(vx_view_test PRIVATE Qt6::Test)
