# `make deb`: a Debian package of the install, made by CPack from the built
# tree. dpkg-shlibdeps works out the runtime dependencies from the binary;
# the copyright file and changelog come from the install (dist/).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velorix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velorix developers <dev@velorix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view stunt-car game")
set(CPACK_PACKAGE_DESCRIPTION
    "Drive a small car along a night-time road, up a fountain and a lift onto
four decks on stilts, past presses, a rod machine and flame jets, to the
goal pad. Ten checkpoints score ten per cent each; a race clock times you.
.
The game also runs headless from a script on a virtual clock.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Velorix;velorix;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/velorix/velorix")
# The game's labels are laid out in DejaVu Sans; dpkg-shlibdeps adds the libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Debian keeps the programs of games in /usr/games; the data folder is
# still ../share/velorix from there.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games_dir.cmake)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
