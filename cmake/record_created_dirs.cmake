# Runs at install time, before any file is copied: notes every folder of
# VX_INSTALL_DIRS (and their parents) that does not exist yet, adding to the
# notes of earlier installs, so that uninstalling removes exactly those.
set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(_root MATCHES "/_CPack_Packages/")
  return()  # a package's staging folder is not an install to undo
endif()
# One record per component, like CMake's install manifests.
if(CMAKE_INSTALL_COMPONENT)
  string(REPLACE ".txt" "_${CMAKE_INSTALL_COMPONENT}.txt" VX_CREATED_DIRS_FILE "${VX_CREATED_DIRS_FILE}")
endif()
set(_created "")
if(EXISTS "${VX_CREATED_DIRS_FILE}")
  file(STRINGS "${VX_CREATED_DIRS_FILE}" _created)
endif()
foreach(_rel IN LISTS VX_INSTALL_DIRS)
  set(_dir "${_root}/${_rel}")
  # Up to the first folder that exists: the prefix and DESTDIR may be new too.
  while(NOT IS_DIRECTORY "${_dir}" AND NOT "${_dir}" STREQUAL "/")
    list(APPEND _created "${_dir}")
    get_filename_component(_dir "${_dir}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES _created)
list(JOIN _created "\n" _text)
file(WRITE "${VX_CREATED_DIRS_FILE}" "${_text}\n")
