# The random-input checker of tools/fuzz: its invariants and its shrinker on
# made-up runs, and one short seeded run of the real program.
include(GoogleTest)

add_executable(vx_fuzz_test ${CMAKE_CURRENT_LIST_DIR}/fuzz_test.cpp)
target_link_libraries(vx_fuzz_test PRIVATE vx_fuzz_lib GTest::gtest_main)
vx_discover_tests(vx_fuzz_test PROPERTIES TIMEOUT 60)

# A few short runs, so that every test run drives the generator, the sandbox
# and the checks against the game as it is now.
add_test(NAME vx_fuzz_test.SeededRun.Short COMMAND vx_fuzz --runs 3 --steps 40 --seed 1)
set_tests_properties(vx_fuzz_test.SeededRun.Short PROPERTIES LABELS tools TIMEOUT 300
  ENVIRONMENT QT_QPA_PLATFORM=offscreen)
