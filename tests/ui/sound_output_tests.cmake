# Tests for the sound output; include() this from the tests' CMakeLists.
include(GoogleTest)

add_executable(vx_wav_check_test ${CMAKE_CURRENT_LIST_DIR}/wav_check_test.cpp)
target_link_libraries(vx_wav_check_test PRIVATE vx_core GTest::gtest_main)
vx_discover_tests(vx_wav_check_test PROPERTIES TIMEOUT 60)

# Plays the game's own tracks, rendered from the scores by the synth's core.
add_executable(vx_qt_sound_output_test ${CMAKE_CURRENT_LIST_DIR}/qt_sound_output_test.cpp)
target_link_libraries(vx_qt_sound_output_test PRIVATE vx_sound_output vx_synth_core vx_runtime_dir Qt6::Gui GTest::gtest)
target_compile_definitions(vx_qt_sound_output_test PRIVATE
    VX_SCORES_DIR="${CMAKE_CURRENT_LIST_DIR}/../../tools/synth/scores")
vx_discover_tests(vx_qt_sound_output_test
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 60 DISCOVERY_TIMEOUT 60)
