# The game clock, pause, recording, replay and the kept best runs.
vx_add_game_test(vx_clock_test
  ${CMAKE_CURRENT_LIST_DIR}/game_time_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kept_runs_test.cpp)
target_link_libraries(vx_clock_test PRIVATE vx_record)

# The recording of a session played in a real X server reproduces it.
add_test(NAME vx_x11_session_test.Recording.ReproducesTheSession COMMAND ${CMAKE_CURRENT_LIST_DIR}/x11_session_test.sh $<TARGET_FILE:velorix>
  WORKING_DIRECTORY ${VX_GAME_DIR})
set_tests_properties(vx_x11_session_test.Recording.ReproducesTheSession PROPERTIES LABELS "clock;x11" RESOURCE_LOCK x11 SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=xcb")
target_compile_definitions(vx_clock_test PRIVATE VX_BINARY="$<TARGET_FILE:velorix>")
add_dependencies(vx_clock_test velorix)
