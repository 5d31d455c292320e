# Installing: the program, its data folder, the desktop entry, icons,
# AppStream metadata, manual page and docs (GNUInstallDirs; --prefix and
# DESTDIR work as usual). `make install` / `make uninstall` wrap it.
include(GNUInstallDirs)
# The docs folder is named after the program, as distributions name it.
set(VX_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/velorix)

set(VX_APP_ID io.github.velorix.Velorix)
set(VX_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/velorix)

# The installed program finds its data relative to itself, so a relocated
# prefix or a DESTDIR staging keeps working.
file(RELATIVE_PATH VX_DATA_REL ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/velorix)
target_compile_definitions(vx_runner PRIVATE VX_DATA_REL="${VX_DATA_REL}")
target_compile_definitions(velorix PRIVATE VX_DATA_REL="${VX_DATA_REL}")

# The record of the folders an install creates, so that uninstalling removes
# them again and nothing else. It runs before any file is copied.
set(VX_CREATED_DIRS_FILE ${CMAKE_BINARY_DIR}/install_created_dirs.txt)
set(VX_INSTALL_DIRS
    ${CMAKE_INSTALL_BINDIR} ${VX_DATA_INSTALL_DIR}/Data/Sound "${VX_DATA_INSTALL_DIR}/Data/Land Card"
    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6
    ${VX_DOC_DIR})
set(VX_ICON_SIZES 16 24 32 48 64 128 256)
foreach(size ${VX_ICON_SIZES})
  list(APPEND VX_INSTALL_DIRS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(CODE "set(VX_INSTALL_DIRS \"${VX_INSTALL_DIRS}\")
set(VX_CREATED_DIRS_FILE \"${VX_CREATED_DIRS_FILE}\")"
        COMPONENT velorix)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/record_created_dirs.cmake COMPONENT velorix)

# The executable and the game's data folder.
install(TARGETS velorix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT velorix)
install(FILES ${VX_GAME_DIR}/Data/fushb.ico ${VX_GAME_DIR}/Data/fushb2.ico ${VX_GAME_DIR}/Data/fushb4.ico
        DESTINATION ${VX_DATA_INSTALL_DIR}/Data COMPONENT velorix)
install(FILES "${VX_GAME_DIR}/Data/Land Card/Land Card2.bmp"
        DESTINATION "${VX_DATA_INSTALL_DIR}/Data/Land Card" COMPONENT velorix)
install(FILES "${VX_GAME_DIR}/Data/Sound/ZOvovi AG.sd" "${VX_GAME_DIR}/Data/Sound/Machine Track.sd"
        DESTINATION ${VX_DATA_INSTALL_DIR}/Data/Sound COMPONENT velorix)
install(FILES ${VX_GAME_DIR}/td.wav DESTINATION ${VX_DATA_INSTALL_DIR} COMPONENT velorix)

# Icons for the desktop: the 32 x 32 pixel-art program icon, enlarged
# without smoothing (see tools/make_icons.cpp for the sizes between).
add_executable(vx_make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(vx_make_icons PRIVATE vx_pictures Qt6::Gui)
set(VX_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VX_ICON_FILES "")
foreach(size ${VX_ICON_SIZES})
  list(APPEND VX_ICON_FILES ${VX_ICON_DIR}/hicolor/${size}x${size}/apps/${VX_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${VX_ICON_FILES}
    COMMAND vx_make_icons ${VX_ICON_DIR}/hicolor ${VX_APP_ID} ${VX_ICON_SIZES}
    DEPENDS vx_make_icons
    COMMENT "Drawing the program icons"
    VERBATIM)

# The manual page and changelog, compressed as distributions ship them.
set(VX_DIST ${CMAKE_SOURCE_DIR}/dist)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/velorix.6.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND sh -c "gzip -9nc '${VX_DIST}/velorix.6' > '${CMAKE_BINARY_DIR}/dist/velorix.6.gz'"
    COMMAND sh -c "gzip -9nc '${VX_DIST}/changelog' > '${CMAKE_BINARY_DIR}/dist/changelog.gz'"
    DEPENDS ${VX_DIST}/velorix.6 ${VX_DIST}/changelog
    COMMENT "Compressing the manual page and changelog"
    VERBATIM)
add_custom_target(vx_desktop_files ALL DEPENDS ${VX_ICON_FILES} ${CMAKE_BINARY_DIR}/dist/velorix.6.gz
                                               ${CMAKE_BINARY_DIR}/dist/changelog.gz)

foreach(size ${VX_ICON_SIZES})
  install(FILES ${VX_ICON_DIR}/hicolor/${size}x${size}/apps/${VX_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT velorix)
endforeach()
install(FILES ${VX_DIST}/${VX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT velorix)
install(FILES ${CMAKE_BINARY_DIR}/dist/velorix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT velorix)
install(FILES ${VX_DIST}/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${VX_DOC_DIR} COMPONENT velorix)

# The desktop entry, written at install time (its Exec depends on where the
# program went), and the last word of the install: where the program is.
install(CODE "set(VX_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(VX_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
set(VX_DESKTOP_TEMPLATE \"${VX_DIST}/${VX_APP_ID}.desktop\")
set(VX_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/dist\")"
        COMPONENT velorix)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake COMPONENT velorix)
