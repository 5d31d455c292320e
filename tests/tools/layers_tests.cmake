# Every include under src/ runs down the layers of tools/check_layers.py.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME vx_layers_test COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${CMAKE_SOURCE_DIR}/src)
