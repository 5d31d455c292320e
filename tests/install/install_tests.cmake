# Installs into a temporary prefix and checks the installed game, its desktop
# files and the uninstall (see install_test.sh).
add_test(NAME vx_install_test.Install.IntoATemporaryPrefix
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(vx_install_test.Install.IntoATemporaryPrefix PROPERTIES LABELS install TIMEOUT 300
  ENVIRONMENT QT_QPA_PLATFORM=offscreen)
