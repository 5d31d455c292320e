# The timedemo, through the real program and through its in-process entry.
vx_add_game_test(vx_timedemo_test ${CMAKE_CURRENT_LIST_DIR}/timedemo_test.cpp)
target_link_libraries(vx_timedemo_test PRIVATE vx_runner)
target_compile_definitions(vx_timedemo_test PRIVATE VX_BINARY="$<TARGET_FILE:velorix>"
                                                    VX_WINNING_RUN="${CMAKE_SOURCE_DIR}/tests/race/routes/level_every_checkpoint.vxs")
add_dependencies(vx_timedemo_test velorix)
