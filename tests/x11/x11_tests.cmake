# The game in a real X server (Xvfb) with a real window manager (openbox) and
# real key presses (xdotool); label x11. Skipped (status 77) only where no X
# server can be started at all.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(case switch drive pause options zoom exit small)
  add_test(NAME vx_x11_test.Play.${case}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/x11_test.py ${case} $<TARGET_FILE:velorix>)
  set_tests_properties(vx_x11_test.Play.${case} PROPERTIES LABELS x11 RESOURCE_LOCK x11 SKIP_RETURN_CODE 77 TIMEOUT 240
    WORKING_DIRECTORY ${VX_GAME_DIR})
endforeach()
# Random play in sessions of its own, each recorded and run headless: every
# recording must reproduce. A fixed seed here; `make x11-fuzz` plays longer
# with a new one.
add_test(NAME vx_x11_fuzz_test.RandomPlay.EveryRecordingReproduces
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/x11_fuzz.py $<TARGET_FILE:velorix> --seed 19 --seconds 130 --sessions 4)
set_tests_properties(vx_x11_fuzz_test.RandomPlay.EveryRecordingReproduces PROPERTIES LABELS x11 RESOURCE_LOCK x11
  SKIP_RETURN_CODE 77 TIMEOUT 600 WORKING_DIRECTORY ${VX_GAME_DIR})
