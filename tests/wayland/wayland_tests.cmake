# The game in a real Wayland compositor (weston's headless backend), natively
# and through XWayland; label wayland. Skipped (status 77) only where weston
# cannot be started at all.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(case race xwayland options)
  add_test(NAME vx_wayland_test.Play.${case}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wayland_test.py ${case} $<TARGET_FILE:velorix>)
  set_tests_properties(vx_wayland_test.Play.${case} PROPERTIES LABELS wayland RESOURCE_LOCK wayland
    SKIP_RETURN_CODE 77 TIMEOUT 240 WORKING_DIRECTORY ${VX_GAME_DIR})
endforeach()
