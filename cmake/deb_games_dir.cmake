# Runs in CPack on the staged package: moves the program from usr/bin to
# usr/games, where Debian keeps the programs of games.
file(GLOB _staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/velorix"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/velorix")
foreach(_exe IN LISTS _staged)
  get_filename_component(_bin "${_exe}" DIRECTORY)
  get_filename_component(_usr "${_bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${_usr}/games")
  file(RENAME "${_exe}" "${_usr}/games/velorix")
  file(GLOB _left "${_bin}/*")
  if(NOT _left)
    file(REMOVE_RECURSE "${_bin}")
  endif()
endforeach()
if(NOT _staged)
  message(FATAL_ERROR "no usr/bin/velorix under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
