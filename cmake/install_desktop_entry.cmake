# Runs at install time (install(SCRIPT)): writes the desktop entry and says
# where the program went. Desktop environments hide an entry whose program
# they cannot find on PATH, so an install whose program folder is not on PATH
# (make install PREFIX=~/games) names the program by its full path.
# Set by install.cmake: VX_BINDIR (relative to the prefix), VX_APPLICATIONS_DIR,
# VX_DESKTOP_TEMPLATE, VX_DESKTOP_STAGING (a build folder to write it in first).
if(IS_ABSOLUTE "${VX_BINDIR}")
  set(_bindir "${VX_BINDIR}")
else()
  set(_bindir "${CMAKE_INSTALL_PREFIX}/${VX_BINDIR}")
endif()
file(TO_CMAKE_PATH "${_bindir}" _bindir)
string(REGEX REPLACE "/+$" "" _bindir "${_bindir}")
set(_program "${_bindir}/velorix")

set(_on_path FALSE)
string(REPLACE ":" ";" _path "$ENV{PATH}")
foreach(_dir IN LISTS _path)
  string(REGEX REPLACE "/+$" "" _dir "${_dir}")
  if(_dir STREQUAL _bindir)
    set(_on_path TRUE)
  endif()
endforeach()

if(_on_path)
  set(_exec "velorix")
else()
  # The desktop entry's quoting: a path with blanks or quotes goes in double
  # quotes, with ", `, $ and \ escaped by a backslash (written twice, as the
  # entry's string escapes take one).
  set(_exec "${_program}")
  string(REPLACE "%" "%%" _exec "${_exec}") # % starts a field code
  if(_exec MATCHES "[ \t\"'`$\\\\<>~|&;*?#()]")
    string(REPLACE "\\" "\\\\\\\\" _exec "${_exec}")
    string(REPLACE "\"" "\\\\\"" _exec "${_exec}")
    string(REPLACE "`" "\\\\`" _exec "${_exec}")
    string(REPLACE "$" "\\\\$" _exec "${_exec}")
    set(_exec "\"${_exec}\"")
  endif()
endif()

file(READ "${VX_DESKTOP_TEMPLATE}" _entry)
string(REPLACE "\nExec=velorix\n" "\nExec=${_exec}\n" _entry "${_entry}")
if(NOT _on_path)
  # TryExec takes a plain path, no quoting.
  string(REPLACE "\nTryExec=velorix\n" "\nTryExec=${_program}\n" _entry "${_entry}")
endif()
get_filename_component(_name "${VX_DESKTOP_TEMPLATE}" NAME)
file(WRITE "${VX_DESKTOP_STAGING}/${_name}" "${_entry}")
# file(INSTALL) honours DESTDIR and lists the file for the uninstall; it
# would keep an entry of another install written within the same second.
file(REMOVE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${VX_APPLICATIONS_DIR}/${_name}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VX_APPLICATIONS_DIR}" TYPE FILE
     FILES "${VX_DESKTOP_STAGING}/${_name}")

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "Velorix is staged as $ENV{DESTDIR}${_program}, to run as ${_program}")
elseif(_on_path)
  message(STATUS "Velorix is installed as ${_program} (on PATH: start it with velorix)")
else()
  message(STATUS "Velorix is installed as ${_program}; that folder is not on PATH, so the menu entry "
                 "names the program by its full path (add ${_bindir} to PATH to start it with velorix)")
endif()
